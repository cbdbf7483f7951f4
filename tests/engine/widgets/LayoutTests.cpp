/*
 * Tests where layout puts rectangles, given as JSON and compared as whole numbers on the screen.
 * Each check loads a scene into a TestScreen and reads the area of a named object through BoxOf.
 * An unchanged screen is 1920 by 1080, with its origin at the bottom left.
 */
#include "engine/widgets/layout/Canvas.h"
#include "engine/widgets/text/Label.h"
#include "support/TestScreen.h"

#include <gtest/gtest.h>

namespace Corvane::Engine {
namespace {

using Testing::TestScreen;
using Box = std::array<int, 4>;  // Left, bottom, right, top.

// Rounds each edge, so small float errors do not fail a comparison.
Box BoxOf(std::string_view name)
{
    const Area area = Rect::Of(TestScreen::Object(name)).ScreenArea();
    return {RoundToInt(area.min.x), RoundToInt(area.min.y), RoundToInt(area.max.x), RoundToInt(area.max.y)};
}

TEST(Layout, AnchorsPlaceARectangle)
{
    // Four margins are left, top, right and bottom; two are horizontal and vertical. Without a
    // pivot of its own a rectangle hangs by its anchor: TopRight at (-10, -20) ends at 1910 and
    // 1060. A pivot of 0.5 centres it on the corner, half outside.
    const std::pair<std::string_view, Box> cases[] = {
        {R"({})", {0, 0, 1920, 1080}},
        {R"({"margin": [10, 20, 30, 40]})", {10, 40, 1890, 1060}},
        {R"({"size": [200, 100], "position": [10, 20]})", {870, 510, 1070, 610}},
        {R"({"size": [200, 100], "anchor": "TopRight", "position": [-10, -20]})", {1710, 960, 1910, 1060}},
        {R"({"size": [200, 100], "pivot": 0.5, "anchor": "BottomLeft"})", {-100, -50, 100, 50}},
        {R"({"size": [0, 100], "anchor": "FillTop", "margin": [50, 0]})", {50, 980, 1870, 1080}}};
    for (const auto& [rect, box] : cases) {
        // A new screen for each case, so that no object A is left over from the last.
        TestScreen screen;
        screen.Show(fmt::format(R"({{"name": "A", "behaviours": {{"Rect": {}}}}})", rect));
        EXPECT_EQ(BoxOf("A"), box) << rect;
    }
}

TEST(Layout, CanvasFollowsTheWindowAndKeepsAMoveByTheTransform)
{
    TestScreen screen;
    screen.Show(R"({"name": "A", "behaviours": {"Rect": {"anchor": "TopRight", "size": 100}}})");
    Transform& transform = screen.Object("A").transform;
    // Moves the transform instead of the Rect; layout must take this over as a new position and
    // not undo it.
    transform.SetLocalPosition(transform.LocalPosition() + Vector3(-40, 0, 0));
    screen->Resize({960, 1000});
    screen.RunFrames(2);

    // The canvas stays 1920 wide, so a window of 960 has the scale 0.5 and a height of 1000 / 0.5
    // = 2000.
    EXPECT_EQ(Canvas::Size(), Vector2(1920, 2000));
    EXPECT_EQ(Rect::Of(screen.Object("A")).Position(), Vector2(-40, 0));
    // The right edge is (1920 - 40) * 0.5 = 940.
    EXPECT_EQ(BoxOf("A"), (Box{890, 950, 940, 1000}));
}

TEST(Layout, RowSharesSpareRoomAndSkipsWhatIsHiddenOrBlank)
{
    TestScreen screen;
    screen.Show(
        R"({"behaviours": {"Rect": {"anchor": "BottomLeft", "size": [500, 100]}, "Row": {"padding": 10, "spacing": 20}},
        "children": [{"name": "A", "behaviours": {"Rect": {"size": [100, 40]}}},
                     {"active": false, "behaviours": {"Rect": {"size": 77}}},
                     {"behaviours": {"Label": {}}},
                     {"name": "B", "behaviours": {"Rect": {"size": [0, 80], "grow": 1}}}]})");
    EXPECT_EQ(BoxOf("A"), (Box{10, 30, 110, 70}));
    // B starts at 110 + 20 = 130, as the two skipped children take no spacing, and grows up to the
    // padding at 490.
    EXPECT_EQ(BoxOf("B"), (Box{130, 10, 490, 90}));
}

TEST(Layout, ColumnGrowsAroundWrappedTextAndAGrid)
{
    TestScreen screen;
    screen.Show(R"({"name": "Sheet",
        "behaviours": {"Rect": {"anchor": "BottomLeft", "size": [200, 0], "fit": "Height"}, "Column": {"stretch": true}},
        "children": [{"behaviours": {"Label": {"text": "一二三四五六", "size": 50, "wrap": true}}},
                     {"behaviours": {"Grid": {"cell": 90, "spacing": 20}}, "children": [{}, {"name": "Second"}, {"name": "Third"}]}]})");
    // The grid fits two cells across, 90 + 20 + 90 = 200, so three cells make two rows of the same
    // height. Six ideographs make two lines of 50 * 1.28 = 64.
    EXPECT_EQ(BoxOf("Sheet"), (Box{0, 0, 200, 200 + 2 * 64}));  // Four ideographs fill a line of 1.28 ems.
    EXPECT_EQ(BoxOf("Second"), (Box{110, 110, 200, 200}));
    EXPECT_EQ(BoxOf("Third"), (Box{0, 0, 90, 90}));
}

TEST(Layout, AspectFitCoversOrFitsTheParent)
{
    TestScreen screen;
    screen.Show(R"({"name": "Over", "behaviours": {"AspectFit": {"aspect": 1}}},
                   {"name": "Within", "behaviours": {"AspectFit": {"aspect": 1, "covers": false}}})");
    // Covering takes the longer side, 1920, and the surplus of 840 hangs over by 420 above and
    // below. Fitting takes 1080 and leaves 420 on either side.
    EXPECT_EQ(BoxOf("Over"), (Box{0, -420, 1920, 1500}));
    EXPECT_EQ(BoxOf("Within"), (Box{420, 0, 1500, 1080}));
}

}  // namespace
}  // namespace Corvane::Engine
