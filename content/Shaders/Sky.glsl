#include "Air"

VARYING vec3 vRay;

#ifdef VERTEX
uniform mat4 uClipToEye;

void main()
{
    gl_Position = vec4(aPosition, 1);
    vec4 near = uClipToEye * vec4(aPosition.xy, -1, 1);
    vRay = near.xyz / near.w;
}
#else
uniform sampler2D _Noise;
uniform vec3 _CloudColor, _CloudShade;
uniform float _SunGlow, _Stars, _Wind, _CloudCover, _SeaCover, _SeaHeight, _SeaScale;

const float CeilingHeight = 150.0;  // Metres above the eye.
const float Relief = 0.035;         // The height of a billow, in tiles.

float Billows(vec4 noise)
{
    return 0.6 * noise.r + 0.4 * noise.g;
}

// The height of the cloud, with small puffs that drift over the large ones.
float Body(vec2 uv)
{
    vec4 fine = texture(_Noise, uv * 3.1 + uTime * _Wind * 0.002);
    return Billows(texture(_Noise, uv)) + 0.17 * (fine.g - 0.55) + 0.05 * (fine.b - 0.5);
}

vec3 Stars(vec3 ray)
{
    vec3 cell = floor(ray * 45.0);
    vec3 chance = fract(sin(cell * mat3(12.9, 78.2, 37.7, 39.3, 11.1, 83.2, 73.2, 52.2, 9.15)) * 437.585);
    float glint = saturate(1.0 - distance(ray * 45.0, cell + 0.25 + 0.5 * chance) * 4.5);
    return mix(vec3(0.7, 0.8, 1.0), vec3(1.0, 0.9, 0.8), chance.x) * glint * glint * pow(chance.y, 6.0) * 2.0;
}

// One layer of cloud serves both halves of the sky: the ceiling for rays that go up, the sea for those that go down.
void main()
{
    vec3 ray = normalize(vRay);
    bool isUp = ray.y > 0.0;
    float steepness = abs(ray.y);
    vec2 slant = ray.xz / (steepness + 0.06);
    float height = isUp ? CeilingHeight : max(uEye.y - _SeaHeight, 10.0);
    vec2 uv = (uEye.xz + slant * height + uTime * _Wind * vec2(1, 0.3)) / (isUp ? 3.3 * _SeaScale : _SeaScale);

    // High billows stand toward the eye, and so hide what lies behind them.
    vec2 raised = uv - ray.xz / (steepness + 0.4) * Relief * (Billows(texture(_Noise, uv, 2.0)) - 0.5);
    float body = Body(raised);
    float sunnySide = body - Body(raised + normalize(uToSun.xz + 1e-4) * 0.005);

    float thickness = body - mix(0.75, 0.2, isUp ? _CloudCover : _SeaCover);
    float lit = isUp ? 0.85 - thickness * 2.2 : 0.08 + thickness * 1.5;
    vec3 cloud = mix(_CloudShade, _CloudColor, smoothstep(-0.2, 1.2, lit + sunnySide * 5.0));
    float cover = smoothstep(-0.05, 0.14, thickness) * smoothstep(0.0, 0.2, steepness);

    float nearSun = saturate(dot(ray, uToSun));
    vec3 sunColor = uSunLight * _SunGlow;
    vec3 sky = mix(SkyGradient(ray.y), uNadir, smoothstep(0.03, 0.3, -ray.y)) + Stars(ray) * _Stars * saturate(ray.y * 5.0) +
               sunColor * smoothstep(0.9992, 0.9996, nearSun) * 4.0 * saturate(ray.y * 30.0);
    vec3 halo = sunColor * (0.1 * pow(nearSun, 8.0) + 0.25 * pow(nearSun, 120.0));
    oColor = vec4(mix(sky, cloud, cover) + halo, 1);
}
#endif
