#include "Lighting"

VARYING vec3 vPosition, vNormal;

#ifdef VERTEX
void main()
{
    vPosition = PlaceVertex();
    vNormal = WorldNormal();
    PlaceInShadowMap(vPosition, vNormal);
}
#else
uniform sampler2D _Normal;
uniform vec4 _Color;
uniform float _NormalScale, _WaveSize, _WaveSpeed;

void main()
{
    vec2 place = vPosition.xz / _WaveSize;
    float drift = uTime * _WaveSpeed / _WaveSize;
    vec2 slope = texture(_Normal, place + drift * vec2(1, 0.4)).xy + texture(_Normal, place.yx * 0.61 - drift * 0.6).yx - 1.0;
    vec3 normal = normalize((gl_FrontFacing ? vNormal : -vNormal) + vec3(slope.x, 0, slope.y) * 2.0 * _NormalScale);

    // Far more mirror than real water has, so that the waves read from above.
    vec3 toEye = normalize(uEye - vPosition);
    float mirror = 0.04 + 0.8 * pow(1.0 - saturate(dot(normal, toEye)), 3.0);
    vec3 body = Shade(Surface(_Color.rgb * _Color.a, normal, vec3(0), 0.0, 0.88, 1.0), vPosition);
    vec3 sky = SkyGradient(abs(reflect(-toEye, normal).y));
    oColor = ThroughAir(mix(vec4(body, _Color.a), vec4(sky, 1), mirror), vPosition);
}
#endif
