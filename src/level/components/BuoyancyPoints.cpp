/*
 * Samples a shape with a regular grid and keeps the cell middles that lie inside it.
 */
#include "level/components/BuoyancyPoints.h"

#include "engine/core/Errors.h"

namespace Corvane::Tumbra2 {
namespace {

constexpr int MostCellsPerSide = 100;

}  // namespace

std::vector<Vector3> BuoyancyPoints(const CollisionShape& shape, float cellSize)
{
    // A size of 0.25 gives 4 cells a side, 64 candidates, with middles at 0.125, 0.375, 0.625 and
    // 0.875 of the bounds. Zero or less gives no points.
    const int cells = cellSize > 0 ? RoundToInt(1 / cellSize) : 0;
    // The work grows with the cube: 100 a side already means a million tests.
    if (cells > MostCellsPerSide)
        throw DataError("A buoyancyVoxelSize of {} is too small", cellSize);

    const Bounds bounds = shape.LocalBounds();
    std::vector<Vector3> points;
    for (int x = 0; x < cells; ++x)
        for (int y = 0; y < cells; ++y)
            for (int z = 0; z < cells; ++z)
                if (const Vector3 point = bounds.min + bounds.Size() * cellSize * (Vector3(x, y, z) + 0.5f);
                    shape.Contains(point))
                    points.push_back(point);
    return points;
}

}  // namespace Corvane::Tumbra2
