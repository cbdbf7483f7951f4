#include "Lighting"
#include "Mapping"

VARYING vec3 vPosition, vNormal;
VARYING vec4 vTangent, vColor;
VARYING vec2 vUv;

#ifdef VERTEX
uniform vec4 _AlbedoColor;

void main()
{
    vPosition = PlaceVertex();
    vNormal = WorldNormal();
    vTangent = vec4(normalize(mat3(uModel) * aTangent.xyz), aTangent.w * sign(determinant(mat3(uModel))));
    vUv = Tiled(aUv);
    vColor = Linear(aColor) * _AlbedoColor;
    PlaceInShadowMap(vPosition, vNormal);
}
#else
#include "Weathering"

uniform sampler2D _Albedo, _Normal, _Mask, _Emission, _TopAlbedo, _TopNormal, _TopMask;
uniform vec3 _EmissionCol;
uniform float _Metallic, _Smoothness, _AO, _NormalScale, _EmissionIntensity;

struct Texel {
    vec4 albedo;
    vec3 bump;
    vec4 mask;  // r: metallic, g: occlusion, a: smoothness.
};

Texel ReadMaps(Chart chart, sampler2D albedo, sampler2D normal, sampler2D mask)
{
#ifdef MAPPED
    vec2 slope = texture(normal, chart.uv, MipBias).xy * 2.0 - 1.0;
    return Texel(texture(albedo, chart.uv, MipBias), chart.alongU * slope.x + chart.alongV * slope.y,
                 texture(mask, chart.uv, MipBias));
#else
    return Texel(vec4(1), vec3(0), vec4(1));
#endif
}

Chart MainChart(vec3 normal)
{
#if defined(_TRIPLANAR)
    return SideChart(vPosition, normal);
#elif defined(_BOXMAP)
    if (abs(normal.y) > 0.68)
        return TopChart(vPosition);
    return SideChart(vPosition, normal);
#else
    return Chart(vUv, vTangent.xyz, cross(normal, vTangent.xyz) * vTangent.w);
#endif
}

void main()
{
    vec3 normal = normalize(gl_FrontFacing ? vNormal : -vNormal);
    Chart chart = MainChart(normal);
    Texel texel = ReadMaps(chart, _Albedo, _Normal, _Mask);
#ifdef _TRIPLANAR
    Texel top = ReadMaps(TopChart(vPosition), _TopAlbedo, _TopNormal, _TopMask);
    float share = TopShare(normal + texel.bump * 0.5);
    texel = Texel(mix(texel.albedo, top.albedo, share), mix(texel.bump, top.bump, share), mix(texel.mask, top.mask, share));
#endif
    float opacity = CutHoles(texel.albedo.a, vColor.a, vPosition);

    Surface surface = Surface(Linear(texel.albedo).rgb * vColor.rgb, normal + texel.bump * _NormalScale,
                              _EmissionCol * _EmissionIntensity, texel.mask.r * _Metallic,
                              texel.mask.a * _Smoothness, saturate(1.0 + (texel.mask.g - 1.0) * _AO));
#ifdef _EMISSION
    surface.emission *= Linear(texture(_Emission, chart.uv)).rgb;
#endif
    Weather(surface, vPosition, normal, vUv);
    surface.normal = normalize(surface.normal);
    oColor = ThroughAir(vec4(Shade(surface, vPosition), 1) * opacity, vPosition);
}
#endif
