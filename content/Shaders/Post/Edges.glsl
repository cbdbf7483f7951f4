// Smooths stairs by blending along them, and sharpens the rest, at the scene's size.
#include "Post/Filter"

#ifdef FRAGMENT
uniform vec2 uEdges;  // How much of each.

void main()
{
    vec4 middle = texelFetch(uSource, ivec2(gl_FragCoord.xy), 0);
    vec4 a = Blended(vec2(-0.5, -0.5)), b = Blended(vec2(0.5, -0.5));
    vec4 c = Blended(vec2(-0.5, 0.5)), d = Blended(vec2(0.5, 0.5));

    vec2 slope = vec2(b.a + d.a - a.a - c.a, c.a + d.a - a.a - b.a);
    vec2 along = clamp(vec2(-slope.y, slope.x) / (min(abs(slope.x), abs(slope.y)) + 0.03), -2.5, 2.5) * 0.4;
    vec4 smoothed = (Blended(along) + Blended(-along)) * 0.5;
    vec4 sharpened = middle + clamp(middle - (a + b + c + d) * 0.25, -0.06, 0.06) * uEdges.y;
    oColor = mix(sharpened, smoothed, saturate(length(slope) * 9.0 - 0.7) * uEdges.x);
}
#endif
