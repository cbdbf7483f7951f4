/*
 * Finds the matrix that carries four points onto four others. FindHomography writes the point
 * pairs as eight linear equations, and GaussianElimination solves them in place, leaving the
 * unknowns in the last column.
 */
#include "ui/framework/perspective/Homography.h"

#include <cmath>
#include <utility>

namespace Corvane::Tumbra2 {

Matrix4 FindHomography(const std::array<Vector2, 4>& src, const std::array<Vector2, 4>& dst)
{
    LinearSystem system;
    for (std::size_t i = 0; i < src.size(); ++i) {
        const Vector2 from = src[i];
        const Vector2 to = dst[i];
        // With h(8) fixed at 1, x' = (h0·x + h1·y + h2) / (h6·x + h7·y + 1). Multiplying out makes
        // it linear in h, and the next row does the same for y'.
        system[2 * i] = {-from.x, -from.y, -1, 0, 0, 0, from.x * to.x, from.y * to.x, -to.x};
        system[2 * i + 1] = {0, 0, 0, -from.x, -from.y, -1, from.x * to.y, from.y * to.y, -to.y};
    }
    GaussianElimination(system);

    const auto h = [&](int index) { return system[index].back(); };
    return {Vector4(h(0), h(3), 0, h(6)), Vector4(h(1), h(4), 0, h(7)), Vector4(0),
            Vector4(h(2), h(5), 0, 1)};  // Columns.
}

void GaussianElimination(LinearSystem& system)
{
    constexpr int Rows = 8;
    constexpr int Columns = Rows + 1;
    for (int column = 0, row = 0; column < Columns && row < Rows; ++column) {
        int pivot = row;
        // Dividing by the largest entry left in the column keeps rounding errors small.
        for (int below = row + 1; below < Rows; ++below)
            if (std::abs(system[below][column]) > std::abs(system[pivot][column]))
                pivot = below;
        const float divisor = system[pivot][column];
        if (divisor == 0)
            continue;

        std::swap(system[row], system[pivot]);
        for (float& value : system[row])
            value /= divisor;
        for (int below = row + 1; below < Rows; ++below) {
            // Copied first, because the loop overwrites this entry.
            const float factor = system[below][column];
            for (int each = 0; each < Columns; ++each)
                system[below][each] -= factor * system[row][each];
        }
        ++row;
    }

    // The last row is already solved, so substitution starts one above it and works upward.
    for (int row = Rows - 2; row >= 0; --row)
        for (int solved = row + 1; solved < Rows; ++solved)
            system[row].back() -= system[row][solved] * system[solved].back();
}

}  // namespace Corvane::Tumbra2
