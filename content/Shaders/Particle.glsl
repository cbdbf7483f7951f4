#include "Air"

VARYING vec4 vColor;
VARYING vec2 vUv;
VARYING float vPremultiplied;

#ifdef VERTEX
uniform vec4 _AlbedoColor, _TintColor;
uniform float _Intensity, _BlendMode;

void main()
{
    vec3 position = PlaceVertex();
    vec4 color = Linear(aColor) * _AlbedoColor * _TintColor * vec4(vec3(_Intensity), 1);
    float beforeTheLens = saturate(distance(uEye, position) - 0.5);
    vColor = ThroughAir(Premultiplied(color, _BlendMode), position) * beforeTheLens;
    vUv = aUv;
    vPremultiplied = float(_BlendMode > 1.5);
}
#else
uniform sampler2D _Albedo;

void main()
{
    vec4 texel = Linear(texture(_Albedo, vUv));
    oColor = vColor * vec4(texel.rgb * max(texel.a, vPremultiplied), texel.a);
}
#endif
