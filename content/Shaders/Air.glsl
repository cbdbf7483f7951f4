// The sky's colours, and the air between a thing and the eye.
uniform vec3 uEye, uToSun, uSunLight, uZenith, uHorizon, uNadir;
uniform float uTime;
uniform vec4 uAir;  // 1 / haze distance, 1 / far clip, the bottom of the fog, 1 / its depth.

// Without clouds and sun.
vec3 SkyGradient(float height)
{
    float low = Square(1.0 - abs(height));
    return mix(height > 0.0 ? uZenith : uNadir, uHorizon, low * low);
}

// How much of a thing is left of the fog below and of the far end of the view. The sky shows through the rest.
float Presence(float height, float distance)
{
    return smoothstep(0.0, 1.0, (height - uAir.z) * uAir.w) * saturate(5.0 - 5.0 * distance * uAir.y);
}

float Clarity(float distance)
{
    const float ClearAir = 12.0;  // Metres. What the player steers by keeps its full contrast.
    return exp(min(ClearAir - distance, 0.0) * uAir.x);
}

// `color` is premultiplied, and so is the answer.
vec4 ThroughAir(vec4 color, vec3 position)
{
    float distance = length(uEye - position);
    return vec4(mix(uHorizon * color.a, color.rgb, Clarity(distance)), color.a) * Presence(position.y, distance);
}

// Blend modes: 0 alpha, 1 additive, 2 premultiplied.
vec4 Premultiplied(vec4 color, float blendMode)
{
    return vec4(color.rgb * (blendMode > 1.5 ? 1.0 : color.a), blendMode == 1.0 ? 0.0 : color.a);
}
