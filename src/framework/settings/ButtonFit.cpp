#include "framework/settings/ButtonFit.h"

#include <cmath>

namespace Corvane::Tumbra2 {
namespace {

constexpr int MostPasses = 64;  // Seven buttons dropped on one spot take 23.
constexpr float Clearance = 1;  // Units beyond the edge of a box, so that rounding leaves no middle on it.

float Confined(float center, float half, float screen)
{
    return 2 * half > screen ? screen / 2 : Clamp(center, half, screen - half);
}

/// Touching the edge of the other's box is not covering its middle.
bool AreClear(const ButtonBox& a, const ButtonBox& b)
{
    const Vector2 apart = glm::abs(b.center - a.center);
    const Vector2 reach = glm::max(a.half, b.half);
    return apart.x >= reach.x || apart.y >= reach.y;
}

/// How far it can go that way along the axis and stay on the screen.
float RoomTowards(const ButtonBox& button, float way, int axis, Vector2 screen)
{
    const float room =
        way > 0 ? screen[axis] - button.half[axis] - button.center[axis] : button.center[axis] - button.half[axis];
    return std::max(room, 0.0f);
}

/// Along the axis on which they need to move less, each by half, or one by more where the edge stops the other.
void PushApart(ButtonBox& a, ButtonBox& b, Vector2 screen)
{
    const Vector2 apart = b.center - a.center;
    const Vector2 reach = glm::max(a.half, b.half);
    struct Way {
        int axis;
        float sign;  ///< Of b's move; a moves the other way.
        float need, roomOfA, roomOfB;
        bool Fits() const { return need <= roomOfA + roomOfB; }
    };
    const auto along = [&](int axis) {
        const float sign = apart[axis] < 0 ? -1.0f : 1.0f;
        return Way{axis, sign, reach[axis] - std::abs(apart[axis]) + Clearance, RoomTowards(a, -sign, axis, screen),
                   RoomTowards(b, sign, axis, screen)};
    };
    const Way x = along(0), y = along(1);
    const bool takesX = x.Fits() == y.Fits() ? x.need <= y.need : x.Fits();
    const Way& way = takesX ? x : y;

    float moveOfA = std::min(way.need / 2, way.roomOfA);
    const float moveOfB = std::min(way.need - moveOfA, way.roomOfB);
    moveOfA = std::min(way.need - moveOfB, way.roomOfA);
    a.center[way.axis] -= way.sign * moveOfA;
    b.center[way.axis] += way.sign * moveOfB;
}

}  // namespace

Vector2 HalfBoxOf(Vector2 size, float scale, float degrees)
{
    const float cos = std::abs(std::cos(degrees * DegreesToRadians)),
                sin = std::abs(std::sin(degrees * DegreesToRadians));
    return Vector2(cos * size.x + sin * size.y, sin * size.x + cos * size.y) * (std::abs(scale) / 2);
}

void FitOnScreen(std::span<ButtonBox> buttons, Vector2 screen)
{
    for (ButtonBox& button : buttons)
        for (const int axis : {0, 1})
            button.center[axis] = Confined(button.center[axis], button.half[axis], screen[axis]);
    for (int pass = 0; pass < MostPasses; ++pass) {
        bool isFitted = true;
        for (std::size_t i = 0; i < buttons.size(); ++i)
            for (std::size_t j = i + 1; j < buttons.size(); ++j)
                if (!AreClear(buttons[i], buttons[j])) {
                    PushApart(buttons[i], buttons[j], screen);
                    isFitted = false;
                }
        if (isFitted)
            return;
    }
}

}  // namespace Corvane::Tumbra2
