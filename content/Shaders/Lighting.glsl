// Physically based light: the sun and its shadows, up to four lamps, the ambient light and the mirrored sky.
#include "Air"

#if defined(FOUR_LAMPS)
#define LAMPS 4
#elif defined(TWO_LAMPS)
#define LAMPS 2
#endif

#ifdef SHADOWS
VARYING vec3 vShadow;
uniform vec2 uShadowTexel;  // In the map, and in metres.
#endif

#ifdef VERTEX
uniform mat4 uWorldToShadow;

void PlaceInShadowMap(vec3 position, vec3 normal)
{
#ifdef SHADOWS
    // Lifted off the surface, which would otherwise shade itself in stripes.
    vShadow = (uWorldToShadow * vec4(position + normal * uShadowTexel.y * 1.2, 1)).xyz * 0.5 + 0.5;
#endif
}
#else
uniform vec3 uAmbientSky, uAmbientHorizon, uAmbientGround;
uniform sampler2DShadow uShadowMap;
#ifdef LAMPS
uniform vec4 uLamps[3 * LAMPS];  // For each: place and 1 / range², light and size², cone.
#endif

struct Surface {
    vec3 albedo;
    vec3 normal;
    vec3 emission;
    float metallic;
    float smoothness;
    float occlusion;
};

float Sunshine()
{
#ifdef SHADOWS
    vec2 step = uShadowTexel.x * vec2(0.75, 0.35);
    float lit = textureLod(uShadowMap, vShadow + vec3(step, 0), 0.0) +
                textureLod(uShadowMap, vShadow - vec3(step, 0), 0.0) +
                textureLod(uShadowMap, vShadow + vec3(-step.y, step.x, 0), 0.0) +
                textureLod(uShadowMap, vShadow - vec3(-step.y, step.x, 0), 0.0);
    vec3 edge = abs(vShadow - 0.5);
    return mix(lit * 0.25, 1.0, saturate(max(max(edge.x, edge.y), edge.z) * 14.0 - 6.0));
#else
    return 1.0;
#endif
}

// The GGX lobe, with its shadowing and Fresnel terms folded into one.
float Highlight(vec3 normal, vec3 toEye, vec3 toLight, float roughness)
{
    vec3 halfway = toLight + toEye;
    float lengthSquared = max(dot(halfway, halfway), 1e-4);
    float spread = roughness * roughness;
    float lobe = Square(dot(normal, halfway)) / lengthSquared * (spread - 1.0) + 1.0001;
    return min(spread / (lobe * lobe * max(0.1, lengthSquared * 0.25) * (roughness * 4.0 + 2.0)), 40.0);
}

vec3 Ambient(float height)
{
    return mix(uAmbientHorizon, height > 0.0 ? uAmbientSky : uAmbientGround, abs(height));
}

vec3 Shade(Surface surface, vec3 position)
{
    vec3 normal = surface.normal;
    vec3 toEye = normalize(uEye - position);
    float roughness = max(Square(1.0 - surface.smoothness), 0.02);

    vec3 diffuse = uSunLight * (saturate(dot(normal, uToSun)) * Sunshine());
    vec3 specular = diffuse * Highlight(normal, toEye, uToSun, roughness);
#ifdef LAMPS
    for (int i = 0; i < 3 * LAMPS; i += 3) {
        vec3 toLamp = uLamps[i].xyz - position;
        float squared = max(dot(toLamp, toLamp), 1e-4);
        toLamp *= inversesqrt(squared);
        float share = Square(saturate(1.0 - Square(squared * uLamps[i].w))) / (squared + uLamps[i + 1].w) *
                      saturate(dot(uLamps[i + 2].xyz, toLamp) + uLamps[i + 2].w);
        vec3 light = uLamps[i + 1].rgb * (share * saturate(dot(normal, toLamp)));
        diffuse += light;
        specular += light * Highlight(normal, toEye, toLamp, max(roughness, 0.08));
    }
#endif

    float facing = saturate(dot(normal, toEye));
    float mirroredHeight = 2.0 * facing * normal.y - toEye.y;
    vec3 ambient = Ambient(normal.y);
    // Below the horizon a shiny thing mostly sees the course, not the sky; and metal looks like metal by that line.
    vec3 sharp = mix(uAmbientGround * 0.7, mix(SkyGradient(abs(mirroredHeight)), uHorizon, 0.25), saturate(mirroredHeight * 6.0 + 0.6));
    vec3 mirrored = mix(ambient, sharp, surface.smoothness);
    vec3 reflectance = mix(vec3(0.04), surface.albedo, surface.metallic);
    float glancing = Square(Square(1.0 - facing)) * Square(surface.smoothness);
    return surface.albedo * (1.0 - surface.metallic) * (diffuse * (0.5 + 0.5 * surface.occlusion) + ambient * surface.occlusion) +
           reflectance * specular + mix(reflectance, vec3(1), glancing) * mirrored * surface.occlusion + surface.emission;
}
#endif
