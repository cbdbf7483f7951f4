// How textures are laid on a surface, and how holes are cut in it. Needs Air.
uniform vec4 _TilingOffset;
uniform vec2 _TilingSpeed;
uniform float _TriplanarTile, _TriplanarBlend;

// Negative, since distant roads blur otherwise: there is no anisotropic filtering, which is very dear.
const float MipBias = -0.6;

vec2 Tiled(vec2 uv)
{
    return uv * _TilingOffset.xy + _TilingOffset.zw + fract(_TilingSpeed * uTime);
}

#ifdef FRAGMENT
uniform float _SurfaceType, _AlphaClipThreshold, _DistanceMultiply, _DistanceEdgeMin, _DistanceEdgeMax;

// A texture's place, and the directions of its u and v in the world.
struct Chart {
    vec2 uv;
    vec3 alongU;
    vec3 alongV;
};

Chart WorldChart(vec3 position, vec3 alongU, vec3 alongV)
{
    return Chart(Tiled(vec2(dot(position, alongU), dot(position, alongV)) * _TriplanarTile), alongU, alongV);
}

Chart TopChart(vec3 position)
{
    return WorldChart(position, vec3(1, 0, 0), vec3(0, 0, 1));
}

// Along x or z, whichever the surface faces more.
Chart SideChart(vec3 position, vec3 normal)
{
    return WorldChart(position, abs(normal.x) > abs(normal.z) ? vec3(0, 0, 1) : vec3(1, 0, 0), vec3(0, 1, 0));
}

float TopShare(vec3 normal)
{
    return saturate((abs(normal.y) - 0.7) * _TriplanarBlend + 0.5);
}

// Answers the opacity that is left to blend with.
float CutHoles(float textureAlpha, float opacity, vec3 position)
{
#ifdef _CAMERADISTANCEFADE
    opacity *= smoothstep(_DistanceEdgeMin, _DistanceEdgeMax, distance(uEye, position) * _DistanceMultiply);
#endif
#if defined(_DITHER)
    if (textureAlpha * opacity <= PixelNoise())
        discard;
    return 1.0;
#elif defined(_ALPHATEST)
    if (textureAlpha < _AlphaClipThreshold)
        discard;
#endif
    return _SurfaceType == 0.0 ? opacity : textureAlpha * opacity;
}
#endif
