// What is brighter than white, at a quarter of the size.
#include "Post/Filter"

#ifdef FRAGMENT
vec3 Excess(vec2 offset)
{
    // Bounded, so that one stray pixel cannot flash over the screen.
    vec3 light = min(max(Blended(offset).rgb, 0.0), 12.0);
    float peak = max(max(light.r, light.g), max(light.b, 1e-3));
    return light * saturate(1.0 - 1.1 / peak);
}

void main()
{
    oColor = vec4((Excess(vec2(-1, -1)) + Excess(vec2(1, -1)) + Excess(vec2(-1, 1)) + Excess(vec2(1, 1))) * 0.25, 0);
}
#endif
