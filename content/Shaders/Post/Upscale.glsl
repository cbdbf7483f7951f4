// Enlarges from the four nearest pixels. Along an edge it blends evenly; across one, more steeply, which keeps it crisp.
#include "Post/Filter"

#ifdef FRAGMENT
void main()
{
    vec2 place = vUv * uTexel.zw - 0.5;
    ivec2 corner = ivec2(floor(place));
    vec4 a = Pixel(corner), b = Pixel(corner + ivec2(1, 0)), c = Pixel(corner + ivec2(0, 1)), d = Pixel(corner + 1);

    vec4 luma = vec4(Luminance(a.rgb), Luminance(b.rgb), Luminance(c.rgb), Luminance(d.rgb));
    vec2 slope = vec2(luma.y + luma.w - luma.x - luma.z, luma.z + luma.w - luma.x - luma.y);
    vec2 blend = fract(place);
    blend = saturate(blend + slope * (0.5 * dot(blend - 0.5, slope) / (dot(slope, slope) + 0.01)));
    oColor = vec4(mix(mix(a.rgb, b.rgb, blend.x), mix(c.rgb, d.rgb, blend.x), blend.y), 1);
}
#endif
