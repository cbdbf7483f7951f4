// For the edge below a pixel (red, green) and the one on its left (blue, alpha): the share of this pixel that takes the
// colour across the edge, and the share of the pixel across it that takes this one's. The source is the marked edges.
#include "Post/Filter"

#ifdef FRAGMENT
uniform sampler2D uCoverage;  // By the shape of each end and the distance to it.
uniform vec2 uSearch;         // The longest search, and the lengths that the table holds for each shape.

float Marked(ivec2 place, vec2 channel)
{
    if (any(lessThan(place, ivec2(0))) || any(greaterThanEqual(place, ivec2(uTexel.zw))))
        return 0.0;
    return dot(texelFetch(uSource, place, 0).rg, channel);
}

// How many pixels on from `place` the edge goes on in `way`.
int Run(ivec2 place, ivec2 way, vec2 channel)
{
    int longest = int(uSearch.x), run = 0;
    for (int step = 1; step <= longest; ++step) {
        if (Marked(place + way * step, channel) < 0.5)
            break;
        run = step;
    }
    return run;
}

// At the border that `corner` starts, which side the edge that crosses there leaves to: 1 this pixel's, 2 the other.
int End(ivec2 corner, ivec2 across, vec2 crossing, bool isFar)
{
    if (isFar)
        return 0;  // Beyond the search it is taken as straight.
    bool mine = Marked(corner, crossing) > 0.5, theirs = Marked(corner - across, crossing) > 0.5;
    return mine == theirs ? 0 : mine ? 1 : 2;
}

// `across` leads from the pixel across the edge to this one, `along` along the edge.
vec2 Shares(ivec2 place, ivec2 along, ivec2 across, vec2 channel, vec2 crossing)
{
    int longest = int(uSearch.x), lengths = int(uSearch.y);
    int before = Run(place, -along, channel), after = Run(place, along, channel);
    int start = End(place - along * before, across, crossing, before == longest);
    int end = End(place + along * (after + 1), across, crossing, after == longest);
    return texelFetch(uCoverage, ivec2(start * lengths + before, end * lengths + after), 0).rg;
}

void main()
{
    ivec2 place = ivec2(gl_FragCoord.xy);
    vec2 edges = texelFetch(uSource, place, 0).rg;
    vec4 shares = vec4(0);
    if (edges.y > 0.5)
        shares.rg = Shares(place, ivec2(1, 0), ivec2(0, 1), vec2(0, 1), vec2(1, 0));
    if (edges.x > 0.5)
        shares.ba = Shares(place, ivec2(0, 1), ivec2(1, 0), vec2(1, 0), vec2(0, 1));
    oColor = shares;
}
#endif
