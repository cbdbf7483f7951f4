// What snow, rain, heat and charge do to a surface. Needs Lighting.
uniform sampler2D _Noise;

void Soak(inout Surface surface, float wetness, float gloss)
{
    surface.albedo *= 1.0 - 0.45 * wetness * (1.0 - surface.metallic);
    surface.smoothness = mix(surface.smoothness, max(surface.smoothness, min(0.8 * gloss, 0.95)), wetness);
}

#if defined(_BALL)
uniform float _CharredBlend, _Temperature, _Wetness, _Power;
uniform vec3 _PowerColor;

void Weather(inout Surface surface, vec3 position, vec3 normal, vec2 uv)
{
    vec4 noise = texture(_Noise, uv * vec2(2, 1));
    float vein = Square(saturate(1.0 - abs(noise.r - 0.5) * 22.0));
    Soak(surface, _Wetness, 1.15);

    float charred = saturate((_CharredBlend * 1.4 - 0.2 - noise.b) * 4.0 + 0.5) * saturate(_CharredBlend * 8.0);
    surface.albedo = mix(surface.albedo, vec3(0.015), charred);
    surface.smoothness *= 1.0 - 0.8 * charred;
    float heat = Square(saturate((_Temperature - 80.0) / 300.0));
    surface.emission += vec3(3.0, 0.45, 0.04) * heat * (0.03 + 1.2 * vein * noise.g + 0.1 * (1.0 - charred));

    float frost = saturate(saturate(-_Temperature / 20.0) * 2.2 - 1.2 + noise.b * saturate(-_Temperature)) * (0.35 + 0.5 * noise.a);
    surface.albedo = mix(surface.albedo, vec3(0.4, 0.68, 0.95) + 0.25 * noise.a, frost);
    surface.metallic *= 1.0 - frost;
    surface.smoothness = mix(surface.smoothness, 0.85, frost);

    surface.emission += _PowerColor * _Power * vein * (1.5 + sin(uTime * 5.0 + noise.a * 12.0));
}
#else
uniform vec4 TVE_AtmoParams;  // y: wetness, z: snow.
uniform vec3 TVE_OverlayColor;
uniform float TVE_OverlaySmoothness, _GlobalOverlayNoiseScale, _Rainy;
uniform float _OverlayNoiseScale, _OverlayNoiseBlend, _OverlayClamp, _OverlayProjectionValue, _OverlayOffset;
uniform float _WetnessClamp, _WetnessOffset, _WetnessSmoothnessMultiplier;

void Weather(inout Surface surface, vec3 position, vec3 normal, vec2 uv)
{
#ifdef WET
    float wetness = clamp(max(TVE_AtmoParams.y, _Rainy) + _WetnessOffset - 1.0, 0.0, _WetnessClamp);
    Soak(surface, wetness * (0.75 + 0.25 * normal.y), _WetnessSmoothnessMultiplier);

    // Puddles stand on what is level, and the rain draws rings on them.
    vec4 puddles = textureLod(_Noise, position.xz * 0.13, 0.0);
    float puddle = saturate((puddles.r + 0.15 * wetness - 0.63) * 14.0) * saturate(normal.y * 20.0 - 19.0) * wetness;
    float drop = texture(_Noise, position.xz * 0.3).a;
    float ring = sin(drop * 30.0 + uTime * 16.0) * saturate(drop * 3.0 - 1.8) * _Rainy;
    surface.normal = mix(surface.normal, normal + vec3(0.07, 0, 0.07) * ring, puddle);
    surface.smoothness = mix(surface.smoothness, 0.93, puddle);
    surface.albedo *= 1.0 - 0.3 * puddle;
#endif
#ifdef SNOW
    vec4 drifts = texture(_Noise, position.xz * (0.2 * _OverlayNoiseScale * _GlobalOverlayNoiseScale));
    float exposure = (surface.normal.y - 1.0) * 1.5 * _OverlayProjectionValue + (1.0 - surface.occlusion) * 0.3;
    float depth = TVE_AtmoParams.z + _OverlayOffset - 1.0 + exposure +
                  (drifts.r + 0.5 * drifts.b - 0.75) * 2.0 * _OverlayNoiseBlend;
    float snow = saturate(depth * 5.0 + 0.5) * saturate(TVE_AtmoParams.z * 10.0) * _OverlayClamp;
    surface.albedo = mix(surface.albedo, TVE_OverlayColor * (0.68 + 0.16 * drifts.b), snow);
    surface.normal = mix(surface.normal, normal, 0.7 * snow);
    surface.metallic *= 1.0 - snow;
    surface.smoothness = mix(surface.smoothness, TVE_OverlaySmoothness, snow);
    surface.occlusion = mix(surface.occlusion, 1.0, 0.7 * snow);
#endif
}
#endif
