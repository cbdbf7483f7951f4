// Shrinks or enlarges softly. Its alpha is 0, so blending it adds.
#include "Post/Filter"

#ifdef FRAGMENT
void main()
{
    vec4 sum = Blended(vec2(-0.8, -0.8)) + Blended(vec2(0.8, -0.8)) + Blended(vec2(-0.8, 0.8)) + Blended(vec2(0.8, 0.8));
    oColor = vec4(sum.rgb * 0.25, 0);
}
#endif
