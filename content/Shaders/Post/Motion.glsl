// How far each pixel of a mesh that moved went since the last picture, in widths and heights of the picture.
VARYING vec4 vNow;
VARYING vec4 vThen;

#ifdef VERTEX
uniform mat4 uSteadyWorldToClip, uLastWorldToClip, uLastModel;

void main()
{
    vNow = uSteadyWorldToClip * vec4(PlaceVertex(), 1);  // At the depth of the scene, which it is tested against.
    vThen = uLastWorldToClip * (uLastModel * vec4(aPosition, 1));
}
#else
void main()
{
    oColor = vec4((vNow.xy / vNow.w - vThen.xy / max(vThen.w, 1e-4)) * 0.5, 0, 1);
}
#endif
