// Takes the stairs off the edges of a picture at the scene's size, and sharpens the rest, in one pass: passes are what
// the software renderer pays most for. The four borders of a pixel are its edges where the colours across them differ
// clearly. Each is followed both ways to its ends; the borders that cross it there give the shape of the outline, and a
// table gives how much of this pixel lies beyond it. The pixel takes that share of its neighbour's colour.
#include "Post/Filter"

#ifdef FRAGMENT
uniform sampler2D uCoverage;  // By the shape of each end and the distance to it.
uniform vec4 uEdges;  // The longest search, the lengths that the table holds for each shape; smoothing; sharpening.

const float Threshold = 0.1;  // In brightness on the screen; the scatter that hides bands is far below it.

// The alpha of the picture is its brightness.
float Difference(vec4 a, vec4 b)
{
    return abs(a.a - b.a);
}

bool IsInside(ivec2 place)
{
    return all(greaterThanEqual(place, ivec2(0))) && all(lessThan(place, ivec2(uTexel.zw)));
}

// Whether the border between `place` and `place - across` is an edge.
bool IsEdge(ivec2 place, ivec2 across)
{
    return Difference(Pixel(place), Pixel(place - across)) > Threshold;
}

// How many pixels on from `place` the edge goes on in `way`.
int Run(ivec2 place, ivec2 way, ivec2 across)
{
    int longest = int(uEdges.x), run = 0;
    for (int step = 1; step <= longest; ++step) {
        ivec2 next = place + way * step;
        if (!IsInside(next) || !IsEdge(next, across))
            break;
        run = step;
    }
    return run;
}

// Which side the border that crosses at `corner` leaves to: 1 the side of `corner`, 2 the other, 0 neither or both.
int End(ivec2 corner, ivec2 along, ivec2 across, bool isFar)
{
    if (isFar)
        return 0;  // Beyond the search the edge is taken as straight.
    bool mine = IsEdge(corner, along), theirs = IsEdge(corner - across, along);
    return mine == theirs ? 0 : mine ? 1 : 2;
}

// For the edge between `place` and `place - across`: the share of `place` that takes the other's colour, and the share
// of the other that takes its colour.
vec2 Shares(ivec2 place, ivec2 along, ivec2 across)
{
    int longest = int(uEdges.x), lengths = int(uEdges.y);
    int before = Run(place, -along, across), after = Run(place, along, across);
    int start = End(place - along * before, along, across, before == longest);
    int end = End(place + along * (after + 1), along, across, after == longest);
    return texelFetch(uCoverage, ivec2(start * lengths + before, end * lengths + after), 0).rg;
}

void main()
{
    ivec2 place = ivec2(gl_FragCoord.xy);
    ivec2 x = ivec2(1, 0), y = ivec2(0, 1);
    vec4 middle = Pixel(place), left = Pixel(place - x), right = Pixel(place + x);
    vec4 below = Pixel(place - y), above = Pixel(place + y);
    if (uEdges.z > 0.5) {
        // Shares taken from below and above, from the left and the right.
        vec2 vertical = vec2(0), horizontal = vec2(0);
        if (Difference(middle, below) > Threshold)
            vertical.x = Shares(place, x, y).r;
        if (Difference(middle, above) > Threshold)
            vertical.y = Shares(place + y, x, y).g;
        if (Difference(middle, left) > Threshold)
            horizontal.x = Shares(place, y, x).r;
        if (Difference(middle, right) > Threshold)
            horizontal.y = Shares(place + x, y, x).g;
        // Along one direction only, the one that changes more: two blends at a corner would smear it.
        if (max(horizontal.x, horizontal.y) > max(vertical.x, vertical.y)) {
            oColor = middle * (1.0 - horizontal.x - horizontal.y) + left * horizontal.x + right * horizontal.y;
            return;
        }
        if (vertical.x + vertical.y > 0.0) {
            oColor = middle * (1.0 - vertical.x - vertical.y) + below * vertical.x + above * vertical.y;
            return;
        }
    }
    // Detail is sharpened, outlines are not: sharpened, they would stand out again as stairs.
    vec3 range = max(max(max(left.rgb, right.rgb), max(below.rgb, above.rgb)), middle.rgb) -
                 min(min(min(left.rgb, right.rgb), min(below.rgb, above.rgb)), middle.rgb);
    float amount = uEdges.w * saturate(1.0 - max(max(range.r, range.g), range.b) * 4.0);
    oColor = middle + clamp(middle - (left + right + below + above) * 0.25, -0.06, 0.06) * amount;
}
#endif
