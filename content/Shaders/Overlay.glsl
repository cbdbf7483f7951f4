// Blended in sRGB, as the interface is designed.
VARYING vec4 vColor;
VARYING vec2 vUv;

#ifdef VERTEX
uniform float uCoverage;

void main()
{
    gl_Position = uWorldToClip * vec4(aPosition, 1);
    vColor = vec4(aColor.rgb, uCoverage) * saturate(aColor.a);
    vUv = aUv;
}
#else
uniform sampler2D uPicture;
uniform float _Contrast;

void main()
{
#ifdef TEXTURED
    vec4 texel = texture(uPicture, vUv, -0.4);
#ifdef EFFECTS
    texel = pow(max(texel, 1e-4), vec4(_Contrast));
#endif
    oColor = vColor * vec4(texel.rgb * texel.a, texel.a);
#else
    oColor = vColor;
#endif
}
#endif
