/*
 * Measures how far each point is from a path written as text, taken as a stroke or as a filled
 * area. ParsePath turns the text into polylines, with curves and arcs cut into straight segments.
 * DistanceToPath then goes through the segments, keeps the smallest square for each point, and
 * takes the root once at the end.
 */
#include "bake/formula/Evaluator.h"
#include "bake/formula/FastMath.h"
#include "engine/core/Math.h"

#include <sstream>

namespace Corvane::Bake {

namespace {

using Engine::Vector2;
using Polyline = std::vector<Vector2>;

constexpr int CurveSegments = 12;
constexpr float DegreesPerArcSegment = 8;

Vector2 ReadPoint(std::istream& text)
{
    Vector2 point;
    text >> point.x >> point.y;
    return point;
}

void AddCurve(Polyline& line, std::istream& text)
{
    // Copied, as adding points may move the line's memory. ParsePath sees to it that the line
    // already has a point.
    const Vector2 from = line.back();
    const Vector2 control = ReadPoint(text);
    const Vector2 to = ReadPoint(text);
    // Starts at 1 because the line already holds the curve's first point; the last t is 1 and
    // lands on its end.
    for (float step = 1; step <= CurveSegments; ++step) {
        const float t = step / CurveSegments;
        line.push_back(glm::mix(glm::mix(from, control, t), glm::mix(control, to, t), t));
    }
}

void AddArc(Polyline& line, std::istream& text)
{
    const Vector2 centre = ReadPoint(text);
    float radius = 0, from = 0, to = 0;
    text >> radius >> from >> to;
    // At least one segment, or an arc of no length would divide by zero below. A quarter turn
    // gives 90 / 8 = 11.25, hence 12 segments and 13 points.
    const float segments = std::ceil(std::max(1.f, std::fabs(to - from) / DegreesPerArcSegment));
    for (float step = 0; step <= segments; ++step) {
        const float turns = glm::mix(from, to, step / segments) / 360;
        line.push_back(centre + radius * Vector2(Wave(turns), -Wave(turns + 0.25f)));
    }
}

/// M x y begins a line; L x y and Q cx cy x y go on with it; Z closes it. A x y radius from to goes on with an arc
/// (degrees clockwise from the top), and O begins a line with one.
std::vector<Polyline> ParsePath(const std::string& path)
{
    std::vector<Polyline> lines;
    std::istringstream text(path);
    // Each command needs its own letter: in "L 1 0 2 0" the 2 is taken for a command and refused.
    for (char command; text >> command;) {
        if (command == 'M' || command == 'O')
            lines.emplace_back();
        if (lines.empty())
            throw DataError("a path begins with M or O");
        Polyline& line = lines.back();
        switch (command) {
        case 'M':
        case 'L': line.push_back(ReadPoint(text)); break;
        case 'O':
        case 'A': AddArc(line, text); break;
        case 'Q': AddCurve(line, text); break;
        case 'Z': line.push_back(Vector2(line.front())); break;
        default: throw DataError("a path has no command {}", command);
        }
        if (!text)
            throw DataError("the path's {} lacks a number", command);
    }
    return lines;
}

/// The distance to a path. With `IsArea` its lines are closed, and the distance is negative inside them.
template <bool IsArea>
Value DistanceToPath(const Call& call)
{
    const std::size_t size = call.domain.Size();
    const Value points = call[0];
    const Channel xs = points[0].Spread(size), ys = points[1].Spread(size);
    const Channel squares = Channel::Filled(size, INFINITY), signs = Channel::Filled(size, 1);
    const float *x = xs.Numbers().data(), *y = ys.Numbers().data();
    float *square = squares.Numbers().data(), *sign = signs.Numbers().data();

    for (Polyline& line : ParsePath(call[1].Text())) {
        // A lone point is doubled, or it would have no segment to measure; it then acts as a dot.
        if (IsArea || line.size() == 1)
            line.push_back(Vector2(line.front()));
        for (std::size_t end = 1; end < line.size(); ++end) {
            const Vector2 from = line[end - 1], to = line[end], along = to - from;
            // The lower limit avoids a division by zero where both ends are the same; the distance
            // is then that to the point.
            const Vector2 toShare = along / std::max(glm::dot(along, along), 1e-12f);
            for (std::size_t i = 0; i < size; ++i) {
                const float dx = x[i] - from.x, dy = y[i] - from.y;
                // The share of the segment at which its nearest point lies. From (0, 0) to (4, 0),
                // the point (6, 3) gives 1.5, held at 1, and so a square of 4 + 9 = 13.
                const float share = Engine::Clamp01(dx * toShare.x + dy * toShare.y);
                const float awayX = dx - along.x * share, awayY = dy - along.y * share;
                square[i] = std::min(square[i], awayX * awayX + awayY * awayY);
                if constexpr (IsArea) {
                    // A line that passes through this height at a corner counts once, since an end
                    // exactly at the height is taken as not above it.
                    const bool straddles = (from.y > y[i]) != (to.y > y[i]);
                    const bool isLeft = (dx * along.y < dy * along.x) == (along.y > 0);
                    // Each edge crossed on the side of larger x turns the sign, and all lines
                    // share the signs, so a shape within another cuts a hole.
                    sign[i] *= (straddles & isLeft) ? -1.f : 1.f;
                }
            }
        }
    }
    return Zip(squares, signs, [](float squared, float side) { return side * std::sqrt(squared); });
}

}  // namespace

Functions PathFunctions()
{
    return {{"stroke", {2, 2, DistanceToPath<false>}}, {"area", {2, 2, DistanceToPath<true>}}};
}

}  // namespace Corvane::Bake
