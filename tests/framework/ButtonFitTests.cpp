#include "framework/settings/ButtonFit.h"

#include <gtest/gtest.h>

#include <vector>

namespace Corvane::Tumbra2 {
namespace {

constexpr Vector2 Wide{1920, 1080};
constexpr Vector2 Big{110, 110};  // A steering button, 220 units across.
constexpr Vector2 Small{70, 70};  // A camera button.

bool IsOnScreen(const ButtonBox& button, Vector2 screen)
{
    return glm::all(glm::greaterThanEqual(button.center - button.half, Vector2(0))) &&
           glm::all(glm::lessThanEqual(button.center + button.half, screen));
}

bool Covers(const ButtonBox& button, Vector2 point)
{
    return glm::all(glm::lessThan(glm::abs(point - button.center), button.half));
}

void ExpectFitted(const std::vector<ButtonBox>& buttons, Vector2 screen)
{
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        EXPECT_TRUE(IsOnScreen(buttons[i], screen)) << i;
        for (std::size_t j = 0; j < buttons.size(); ++j)
            EXPECT_TRUE(i == j || !Covers(buttons[i], buttons[j].center)) << i << " covers the middle of " << j;
    }
}

TEST(ButtonFit, MovesAButtonOnlyAsFarAsItMust)
{
    const struct {
        const char* what;
        std::vector<ButtonBox> given;
        std::vector<Vector2> fitted;
    } cases[] = {
        {"apart and on the screen",
         {{{300, 300}, Big}, {{300, 521}, Big}, {{960, 324}, Small}},
         {{300, 300}, {300, 521}, {960, 324}}},
        {"a third above the top", {{{1600, 1045}, Big}}, {{1600, 970}}},
        {"past the left edge", {{{-20, 500}, Small}}, {{70, 500}}},
        {"taller than the screen", {{{960, 100}, {110, 600}}}, {{960, 540}}},
        // 60 apart where 110 are needed, and 1 more for clearance: each goes half of 51.
        {"one over the other", {{{500, 500}, Big}, {{500, 560}, Big}}, {{500, 474.5f}, {500, 585.5f}}},
        // The same against the floor: the upper one goes all the way.
        {"one over the other on the floor", {{{500, 110}, Big}, {{500, 160}, Big}}, {{500, 110}, {500, 221}}},
        // The larger one's reach counts: 70 apart across, 110 needed.
        {"side by side", {{{1000, 540}, Big}, {{1070, 545}, Small}}, {{979.5f, 540}, {1090.5f, 545}}},
    };
    for (auto [what, buttons, fitted] : cases) {
        SCOPED_TRACE(what);
        FitOnScreen(buttons, Wide);
        ASSERT_EQ(buttons.size(), fitted.size());
        for (std::size_t i = 0; i < buttons.size(); ++i) {
            EXPECT_FLOAT_EQ(buttons[i].center.x, fitted[i].x) << i;
            EXPECT_FLOAT_EQ(buttons[i].center.y, fitted[i].y) << i;
        }
    }
}

TEST(ButtonFit, PartsACrowdOnEveryShape)
{
    // A tall screen's layout, its steering against the top and bottom edges and its camera buttons in a column, seen
    // on wide screens; and seven buttons dropped on one spot.
    const std::vector<ButtonBox> tall{{{1810, 3303}, Big}, {{1810, 110}, Big},   {{110, 1700}, Big},
                                      {{330, 1700}, Big},  {{960, 1800}, Small}, {{960, 1560}, Small},
                                      {{960, 1680}, Small}};
    for (const Vector2& screen : {Wide, Vector2(2560, 1080)}) {
        std::vector<ButtonBox> seen = tall;
        for (ButtonBox& button : seen)
            button.center = button.center / Vector2(1920, 3413) * screen;
        FitOnScreen(seen, screen);
        ExpectFitted(seen, screen);
    }

    std::vector<ButtonBox> heap(7, ButtonBox{{960, 540}, Big});
    heap[4].half = heap[5].half = heap[6].half = Small;
    FitOnScreen(heap, Wide);
    ExpectFitted(heap, Wide);
}

TEST(ButtonFit, TheBoxOfATurnedButtonIsUpright)
{
    EXPECT_FLOAT_EQ(HalfBoxOf({220, 220}, 1, 45).x, 110 * std::sqrt(2.0f));
    const Vector2 quarter = HalfBoxOf({200, 100}, 1.5f, -90);
    EXPECT_NEAR(quarter.x, 75, 1e-3f);
    EXPECT_NEAR(quarter.y, 150, 1e-3f);
}

}  // namespace
}  // namespace Corvane::Tumbra2
