// Stands before every shader. A file holds both stages: VERTEX is defined for one, FRAGMENT for the other.
// Uniforms that begin with "u" come from the renderer, the others from the material.
precision highp float;
precision highp sampler2DShadow;

#ifdef VERTEX
#define VARYING out
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec3 aNormal;
layout(location = 4) in vec4 aTangent;
uniform mat4 uWorldToClip, uModel;
invariant gl_Position;  // Decals are drawn at exactly the depth of what they lie on.

vec3 PlaceVertex()
{
    vec4 world = uModel * vec4(aPosition, 1);
    gl_Position = uWorldToClip * world;
    return world.xyz;
}

vec3 WorldNormal()
{
    mat3 model = mat3(uModel);
    vec3 squaredScale = vec3(dot(model[0], model[0]), dot(model[1], model[1]), dot(model[2], model[2]));
    return normalize(model * (aNormal / max(squaredScale, 1e-10)));
}
#else
#define VARYING in
out vec4 oColor;

// An even scatter of 0..1 over the pixels.
float PixelNoise()
{
    return fract(dot(gl_FragCoord.xy, vec2(0.7548777, 0.5698403)));
}
#endif

#define saturate(value) clamp(value, 0.0, 1.0)

float Square(float value)
{
    return value * value;
}

float Luminance(vec3 color)
{
    return dot(color, vec3(0.25, 0.65, 0.1));
}

// From sRGB, near enough and much cheaper than a power.
vec4 Linear(vec4 color)
{
    return vec4(color.rgb * color.rgb * (color.rgb * 0.28 + 0.72), color.a);
}
