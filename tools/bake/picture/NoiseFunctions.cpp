/*
 * Makes random patterns: gradient noise, scattered cells and random squares. They draw on hashes
 * of a seed and a whole-numbered cell, so the same arguments give the same pattern. Noise and
 * Cells go through Lattice, which scales the points and, in the plane, wraps a cell before hashing
 * it, so that the pattern meets itself at the edges of the unit square.
 */
#include "bake/formula/Evaluator.h"
#include "bake/formula/FastMath.h"
#include "engine/core/Math.h"

namespace Corvane::Bake {

namespace {

using Engine::Vector3;

/// Points scaled to the cells of a lattice. In the plane the lattice repeats with the unit square; in space it does
/// not.
class Lattice {
public:
    Lattice(const Value& points, const Value& cells, std::size_t size) : isFlat(points.Count() == 2)
    {
        if (points.Count() != 2 && points.Count() != 3)
            throw DataError("noise takes points of two or three channels");
        _points = EachChannel(points * cells, [&](const Channel& channel) { return channel.Spread(size); });
        // Read as plain numbers, since wrapping needs one period for the whole picture. It must be
        // whole, or the cells at one edge would not meet those at the other.
        if (isFlat)
            _period = {Value(cells[0]).Number(), Value(cells[1]).Number()};
        if (isFlat && (std::min(_period.x, _period.y) < 1 || glm::floor(_period) != _period))
            throw DataError("noise in the plane takes a whole number of cells");
    }

    Vector3 Point(std::size_t index) const
    {
        const auto& axes = _points.channels;
        return {axes[0][index], axes[1][index], isFlat ? 0 : axes[2][index]};
    }

    std::uint32_t Hash(std::uint32_t seed, Vector3 cell) const
    {
        if (isFlat) {
            // Wraps the cell to 0 up to period - 1: with a period of 4, cell 4 becomes 0 and cell
            // -1 becomes 3.
            cell.x -= _period.x * Floor(cell.x / _period.x);
            cell.y -= _period.y * Floor(cell.y / _period.y);
        }
        return HashPlace(seed, static_cast<int>(cell.x), static_cast<int>(cell.y), static_cast<int>(cell.z));
    }

    const bool isFlat;

private:
    Value _points;
    Engine::Vector2 _period;
};

Vector3 CellOf(Vector3 point)
{
    return {Floor(point.x), Floor(point.y), Floor(point.z)};
}

/// Each component lies in -0.5..0.5.
Vector3 RandomOffset(std::uint32_t bits)
{
    return Vector3(int(bits & 1023), int(bits >> 10 & 1023), int(bits >> 20 & 1023)) * (1.f / 1023) - 0.5f;
}

// Each corner of the cell has a random slope, whose value is the dot product with the way from the
// corner to the point, and so 0 at the corner itself. The corners are blended along x, then y and,
// in space, z.
float GradientNoise(const Lattice& lattice, Vector3 point, std::uint32_t seed)
{
    const Vector3 cell = CellOf(point);
    const Vector3 inside = point - cell;
    // This is 6t^5 - 15t^4 + 10t^3, which runs from 0 to 1 with no slope or bend at either end, so
    // that cells join smoothly. At 0.25 it gives about 0.10.
    const Vector3 ease = inside * inside * inside * (inside * (inside * 6.f - 15.f) + 10.f);
    const auto corner = [&](Vector3 step) {
        return glm::dot(RandomOffset(lattice.Hash(seed, cell + step)), inside - step);
    };
    const auto row = [&](float y, float z) { return glm::mix(corner({0, y, z}), corner({1, y, z}), ease.x); };
    const auto layer = [&](float z) { return glm::mix(row(0, z), row(1, z), ease.y); };
    return lattice.isFlat ? layer(0) : glm::mix(layer(0), layer(1), ease.z);
}

/// noise(points, cells, octaves, seed, roughness): clouds in about -1..1.
Value Noise(const Call& call)
{
    constexpr float ToUnitRange = 2.8f;
    const Value points = call[0];
    const std::size_t size = call.domain.Size();
    Value cells = call[1];
    Value total = 0.f;
    float strength = ToUnitRange;
    for (int octave = 0; octave < call.Number(2, 1); ++octave) {
        const std::uint32_t seed = HashPlace(call.Seed(3), octave);
        // Each octave is shifted, or all would vanish together on the lattice's points.
        const Lattice lattice(points + Fraction(seed), cells, size);
        total = total + Channel::Generate(size, [&](std::size_t i) {
                    return strength * GradientNoise(lattice, lattice.Point(i), seed);
                });
        // Doubling keeps whole numbers of cells whole, so each octave still repeats in the plane.
        // With a roughness of 0.5 the strengths run 2.8, 1.4, 0.7.
        cells = cells * 2.f;
        strength *= call.Number(4, 0.5f);
    }
    return total;
}

/// cells(points, cells, seed): the distance to the nearest of scattered points, how much further the next one is,
/// and a random number for the nearest.
Value Cells(const Call& call)
{
    const std::size_t size = call.domain.Size();
    const Lattice lattice(call[0], call[1], size);
    const std::uint32_t seed = call.Seed(2);
    const int depth = lattice.isFlat ? 0 : 1;
    const Value result({Channel::Blank(size), Channel::Blank(size), Channel::Blank(size)});

    struct Site {
        Vector3 place;
        std::uint32_t bits;
    };
    std::vector<Site> sites;  // Those around `home`; neighbouring pixels mostly share them.
    // NaN is unequal to any number, so the first pixel gathers its sites.
    Vector3 home(NAN);
    for (std::size_t index = 0; index < size; ++index) {
        const Vector3 point = lattice.Point(index);
        if (CellOf(point) != home) {
            home = CellOf(point);
            sites.clear();
            for (int around = 0; around < (depth ? 27 : 9); ++around) {
                // Reads the count as digits in base 3: in the plane, 5 is one cell along x and
                // none along y. There depth is 0, and z stays where it is.
                const Vector3 cell = home + Vector3(around % 3 - 1, around / 3 % 3 - 1, around / 9 - depth);
                const std::uint32_t bits = lattice.Hash(seed, cell);
                // The site lies within 0.05..0.95 of its cell. Its place comes from the unwrapped
                // cell and its bits from the wrapped one, so distances hold across an edge while
                // the pattern repeats. In the plane z is multiplied by 0, or its random part would
                // add to the distance.
                sites.push_back({(cell + 0.5f + 0.9f * RandomOffset(bits)) * Vector3(1, 1, depth), bits});
            }
        }
        float nearest = INFINITY, next = INFINITY;
        std::uint32_t bits = 0;
        for (const Site& site : sites) {
            const float square = glm::dot(site.place - point, site.place - point);
            // Has to come before nearest changes, as the old nearest may become the next. Squares
            // of 4, 1 and 2 leave nearest at 1 and next at 2.
            next = std::min(next, std::max(nearest, square));
            bits = square < nearest ? site.bits : bits;
            nearest = std::min(nearest, square);
        }
        result[0].Numbers()[index] = std::sqrt(nearest);
        result[1].Numbers()[index] = std::sqrt(next) - std::sqrt(nearest);
        result[2].Numbers()[index] = Fraction(Scramble(bits));
    }
    return result;
}

/// random(points, seed): a number in 0..1 for each whole-numbered square.
Value RandomSquares(const Call& call)
{
    const Value points = call[0];
    // Floor is needed because a plain cast would put -0.5 and 0.5 in the same square.
    return Zip(points[0], points[1], [seed = call.Seed(1)](float x, float y) {
        return Fraction(HashPlace(seed, static_cast<int>(Floor(x)), static_cast<int>(Floor(y))));
    });
}

}  // namespace

Functions NoiseFunctions()
{
    return {{"noise", {2, 5, Noise}}, {"cells", {2, 3, Cells}}, {"random", {1, 2, RandomSquares}}};
}

}  // namespace Corvane::Bake
