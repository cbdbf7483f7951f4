// The part that all filters of a whole picture share.
VARYING vec2 vUv;
uniform sampler2D uSource;
uniform vec4 uTexel;  // The size of the source's pixels, and how many there are.

#ifdef VERTEX
void main()
{
    gl_Position = vec4(aPosition, 1);
    vUv = aPosition.xy * 0.5 + 0.5;
}
#else
// `offset` is in pixels.
vec4 Blended(vec2 offset)
{
    return textureLod(uSource, vUv + offset * uTexel.xy, 0.0);
}

vec4 Pixel(ivec2 place)
{
    return texelFetch(uSource, clamp(place, ivec2(0), ivec2(uTexel.zw) - 1), 0);
}
#endif
