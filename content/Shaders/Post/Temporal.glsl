// Blends this picture into the last one, read where each pixel was then, and kept within the range of this picture's
// neighbourhood: what has left a pixel is outside that range, and so leaves no trail.
#include "Post/Filter"

#ifdef FRAGMENT
uniform sampler2D uHistory, uDepth, uMotion;
uniform mat4 uReprojection;  // From this picture's clip space, shifted, to the last one's, steady.
uniform vec4 uShift;         // This picture's shift in clip space; whether there is a last picture.

const float MostPictures = 24.0;  // Blended evenly, once still; a few are enough to take the stairs off.
const float FewestPictures = 6.0;  // For what moves by half a pixel or more in a frame.

// The last picture at `uv`, read through a cubic curve rather than straight between pixels: read straight, a picture
// that moves by a fraction of a pixel each frame would grow softer each frame. Five reads stand for the nine that the
// curve's middle needs, as the four corners weigh least.
vec4 Cubic(sampler2D picture, vec2 uv)
{
    vec2 size = vec2(textureSize(picture, 0)), place = uv * size - 0.5, first = floor(place), f = place - first;
    vec2 w0 = f * (-0.5 + f * (1.0 - 0.5 * f)), w1 = 1.0 + f * f * (-2.5 + 1.5 * f);
    vec2 w2 = f * (0.5 + f * (2.0 - 1.5 * f)), w3 = f * f * (-0.5 + 0.5 * f);
    vec2 w12 = w1 + w2;
    vec2 at0 = (first - 0.5) / size, at12 = (first + 0.5 + w2 / w12) / size, at3 = (first + 2.5) / size;
    vec4 sum = textureLod(picture, vec2(at12.x, at0.y), 0.0) * (w12.x * w0.y) +
               textureLod(picture, vec2(at0.x, at12.y), 0.0) * (w0.x * w12.y) +
               textureLod(picture, at12, 0.0) * (w12.x * w12.y) +
               textureLod(picture, vec2(at3.x, at12.y), 0.0) * (w3.x * w12.y) +
               textureLod(picture, vec2(at12.x, at3.y), 0.0) * (w12.x * w3.y);
    float weight = w12.x * w0.y + w0.x * w12.y + w12.x * w12.y + w3.x * w12.y + w12.x * w3.y;
    return sum / weight;
}

void main()
{
    ivec2 place = ivec2(gl_FragCoord.xy);
    vec3 middle = Pixel(place).rgb, left = Pixel(place - ivec2(1, 0)).rgb, right = Pixel(place + ivec2(1, 0)).rgb;
    vec3 below = Pixel(place - ivec2(0, 1)).rgb, above = Pixel(place + ivec2(0, 1)).rgb;
    vec3 low = min(min(min(left, right), min(below, above)), middle);
    vec3 high = max(max(max(left, right), max(below, above)), middle);

    vec4 moved = texelFetch(uMotion, place, 0);
    vec2 travel = moved.xy;
    if (moved.a < 0.5) {
        vec4 clip = vec4(vUv * 2.0 - 1.0, texelFetch(uDepth, place, 0).r * 2.0 - 1.0, 1.0);
        vec4 then = uReprojection * clip;
        travel = (clip.xy - uShift.xy - then.xy / then.w) * 0.5;
    }
    vec2 was = vUv - travel;
    bool isKnown = uShift.z > 0.5 && all(greaterThanEqual(was, vec2(0))) && all(lessThanEqual(was, vec2(1)));
    vec4 history = Cubic(uHistory, was);
    // Each reading between pixels softens a little, so what moves keeps fewer pictures.
    float most = mix(MostPictures, FewestPictures, saturate(length(travel * uTexel.zw) * 2.0));
    float count = isKnown ? min(history.a + 1.0, most) : 1.0;
    oColor = vec4(mix(clamp(history.rgb, low, high), middle, 1.0 / count), count);
}
#endif
