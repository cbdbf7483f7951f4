#include "Air"
#include "Mapping"

VARYING vec3 vPosition, vNormal, vGlow;
VARYING vec4 vColor;
VARYING vec2 vUv;

#ifdef VERTEX
uniform vec4 _AlbedoColor, _Color, _TintColor, _IdleColor;
uniform vec3 _EmissionCol;
uniform float _Intensity, _Progress, _EmissionIntensity, _EmissionIntensityMin, _EmissionTwinkleSpeed;

void main()
{
    vPosition = PlaceVertex();
    vNormal = WorldNormal();
    vUv = Tiled(aUv);
    float progress = saturate(_Progress);
    vec4 color = _AlbedoColor * _Color * _TintColor * vec4(vec3(_Intensity), 1);
    vColor = Linear(aColor) * mix(_IdleColor, color, progress);
    float twinkle = 0.5 + 0.5 * cos(uTime * _EmissionTwinkleSpeed);
    vGlow = _EmissionCol * mix(_EmissionIntensityMin, _EmissionIntensity, twinkle) * progress;
}
#else
uniform sampler2D _Albedo, _Emission;
uniform float _BlendMode;

vec4 ReadMap(sampler2D map)
{
#ifdef _TRIPLANAR
    vec3 normal = normalize(vNormal);
    return Linear(mix(texture(map, SideChart(vPosition, normal).uv), texture(map, TopChart(vPosition).uv), TopShare(normal)));
#else
    return Linear(texture(map, vUv));
#endif
}

void main()
{
#ifdef MAPPED
    vec4 texel = ReadMap(_Albedo);
#else
    vec4 texel = vec4(1);
#endif
    float opacity = CutHoles(texel.a, vColor.a, vPosition);
    float facing = abs(dot(normalize(vNormal), normalize(uEye - vPosition)));
#if defined(_RIM)
    opacity *= 0.06 + 0.94 * Square(1.0 - facing);
#elif defined(_SOFTEDGE)
    opacity *= facing * facing;
#endif
    vec3 color = texel.rgb * vColor.rgb + ReadMap(_Emission).rgb * vGlow;
    oColor = ThroughAir(Premultiplied(vec4(color, opacity), _BlendMode), vPosition);
}
#endif
