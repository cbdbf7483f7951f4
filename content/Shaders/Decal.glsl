#include "Lighting"
#include "Mapping"

VARYING vec3 vPosition, vNormal, vInBox;

#ifdef VERTEX
uniform mat4 uWorldToDecal;

void main()
{
    vPosition = PlaceVertex();
    vNormal = WorldNormal();
    vInBox = (uWorldToDecal * vec4(vPosition, 1)).xyz + vec3(0.5, 0.5, 0);
    PlaceInShadowMap(vPosition, vNormal);
}
#else
uniform sampler2D _Albedo, _Normal, _Mask;
uniform vec4 _AlbedoColor;
uniform vec3 _EmissionCol, uDecalRight, uDecalForward;
uniform float _Metallic, _Smoothness, _AO, _NormalScale, _EmissionIntensity;
uniform float _AffectAlbedo, _AffectNormal, _AffectMetal, _AffectSmoothness, _AffectEmission;

void main()
{
    vec3 normal = normalize(vNormal);
    vec2 uv = Tiled(vInBox.xy);
    vec4 texel = Linear(texture(_Albedo, uv));
    vec4 color = texel * _AlbedoColor;
    color.a *= float(vInBox == saturate(vInBox)) * saturate(-dot(normal, uDecalForward) * 4.0) * (1.0 - Square(vInBox.z));
#ifdef _SHADE
    oColor = vec4(0, 0, 0, color.a);
#else
    vec2 slope = (texture(_Normal, uv).xy * 2.0 - 1.0) * _NormalScale * _AffectNormal;
    vec4 mask = texture(_Mask, uv);
    Surface surface = Surface(color.rgb * _AffectAlbedo,
                              normalize(normal + uDecalRight * slope.x + cross(uDecalForward, uDecalRight) * slope.y),
                              texel.rgb * _EmissionCol * _EmissionIntensity * _AffectEmission,
                              mask.r * _Metallic * _AffectMetal, mask.a * _Smoothness * _AffectSmoothness,
                              saturate(1.0 + (mask.g - 1.0) * _AO));
    oColor = ThroughAir(vec4(Shade(surface, vPosition), _AffectAlbedo) * color.a, vPosition);
#endif
}
#endif
