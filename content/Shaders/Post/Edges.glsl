// Marks where a pixel differs clearly from the one on its left (red) and the one below it (green).
#include "Post/Filter"

#ifdef FRAGMENT
const float Threshold = 0.1;  // In the screen's colours; the scatter that hides bands is far below it.
const float Dominance = 2.0;

float Difference(vec4 a, vec4 b)
{
    vec3 difference = abs(a.rgb - b.rgb);
    return max(max(difference.r, difference.g), difference.b);
}

void main()
{
    ivec2 place = ivec2(gl_FragCoord.xy);
    vec4 middle = Pixel(place), left = Pixel(place - ivec2(1, 0)), below = Pixel(place - ivec2(0, 1));
    vec2 step = vec2(Difference(middle, left), Difference(middle, below));
    vec2 edges = vec2(greaterThan(step, vec2(Threshold)));
    if (edges == vec2(0)) {
        oColor = vec4(0);
        return;
    }
    // A faint edge beside a much stronger one is the shading of that one, not an outline of its own.
    float strongest = max(max(step.x, step.y), max(Difference(middle, Pixel(place + ivec2(1, 0))),
                                                   Difference(middle, Pixel(place + ivec2(0, 1)))));
    strongest = max(strongest, max(Difference(left, Pixel(place - ivec2(2, 0))),
                                   Difference(below, Pixel(place - ivec2(0, 2)))));
    oColor = vec4(edges * vec2(greaterThanEqual(step * Dominance, vec2(strongest))), 0, 0);
}
#endif
