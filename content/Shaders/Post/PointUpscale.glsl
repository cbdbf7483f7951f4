#include "Post/Filter"

#ifdef FRAGMENT
void main()
{
    oColor = vec4(texelFetch(uSource, ivec2(vUv * uTexel.zw), 0).rgb, 1);
}
#endif
