// Blends each pixel with its neighbours across edges by the shares found for them, and sharpens the others.
#include "Post/Filter"

#ifdef FRAGMENT
uniform sampler2D uWeights;
uniform vec2 uSharpening;  // How much; and whether there are shares.

vec4 Shares(ivec2 place)
{
    if (any(greaterThanEqual(place, ivec2(uTexel.zw))))
        return vec4(0);
    return texelFetch(uWeights, place, 0);
}

void main()
{
    ivec2 place = ivec2(gl_FragCoord.xy);
    vec4 middle = Pixel(place), left = Pixel(place - ivec2(1, 0)), right = Pixel(place + ivec2(1, 0));
    vec4 below = Pixel(place - ivec2(0, 1)), above = Pixel(place + ivec2(0, 1));
    if (uSharpening.y > 0.5) {
        vec4 own = Shares(place);
        vec2 vertical = vec2(own.r, Shares(place + ivec2(0, 1)).g);  // From below, from above.
        vec2 horizontal = vec2(own.b, Shares(place + ivec2(1, 0)).a);
        // Along one direction only, the one that changes more: two blends at a corner would smear it.
        if (max(horizontal.x, horizontal.y) > max(vertical.x, vertical.y)) {
            oColor = middle * (1.0 - horizontal.x - horizontal.y) + left * horizontal.x + right * horizontal.y;
            return;
        }
        if (vertical.x + vertical.y > 0.0) {
            oColor = middle * (1.0 - vertical.x - vertical.y) + below * vertical.x + above * vertical.y;
            return;
        }
    }
    // Detail is sharpened, outlines are not: sharpened, they would stand out again as stairs.
    vec3 range = max(max(max(left.rgb, right.rgb), max(below.rgb, above.rgb)), middle.rgb) -
                 min(min(min(left.rgb, right.rgb), min(below.rgb, above.rgb)), middle.rgb);
    float amount = uSharpening.x * saturate(1.0 - max(max(range.r, range.g), range.b) * 4.0);
    oColor = middle + clamp(middle - (left + right + below + above) * 0.25, -0.06, 0.06) * amount;
}
#endif
