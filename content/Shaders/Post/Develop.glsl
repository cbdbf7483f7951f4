// Puts the sky behind the scene, and turns light into the screen's colours. The alpha is the brightness.
#include "Post/Filter"

#ifdef FRAGMENT
uniform sampler2D uSky, uGlow;
uniform vec4 uLens;  // Exposure, bloom, saturation, vignette.

// Leaves what is below the knee as it was authored, and bends all the rest in under 1.
vec3 Shoulder(vec3 light)
{
    const float Knee = 0.6;
    vec3 above = max(light - Knee, 0.0);
    above += 0.06 * max(Luminance(above) - 1.0, 0.0);  // What is very bright goes white.
    return min(light, Knee) + (1.0 - Knee) * above * inversesqrt(above * above + Square(1.0 - Knee));
}

void main()
{
    vec4 scene = texelFetch(uSource, ivec2(gl_FragCoord.xy), 0);
    vec3 light = scene.rgb + textureLod(uSky, vUv, 0.0).rgb * (1.0 - scene.a) + textureLod(uGlow, vUv, 0.0).rgb * uLens.y;
    vec2 fromMiddle = vUv - 0.5;
    light *= uLens.x * (1.0 - uLens.w * 2.0 * dot(fromMiddle, fromMiddle));
    light = Shoulder(max(mix(vec3(Luminance(light)), light, uLens.z), 0.0));

    vec3 root = sqrt(light);
    vec3 color = root * (1.14 - 0.14 * root) + (PixelNoise() - 0.5) / 255.0;  // To sRGB, without bands.
    oColor = vec4(color, Luminance(color));
}
#endif
