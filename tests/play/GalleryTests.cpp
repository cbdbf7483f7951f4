/*
 * Loads a gallery scene from the tests' own content and works its widgets by name: typing,
 * dragging, holding two at once and tapping. Results are read from the driver's `ui` answer or
 * from the widget itself.
 */
#include "engine/widgets/controls/Slider.h"
#include "play/Play.h"

namespace Corvane::Tumbra2 {
namespace {

TEST_F(Play, TheDriverSeesAndTouchesEveryKindOfWidget)
{
    GameOptions options;
    options.firstScene = "Gallery";
    options.content = {Testing::SourceFolder() / "tests/ui/gallery"};
    Launch(options);
    Stage::Current().onUpdate.Add(&log, [] { Host::Current().input.Pump(); });  // The gallery has no settings manager.
    const auto entryOf = [&](std::string_view name) {
        const Json answer = Do("ui");
        for (const Json& entry : answer.At("ui").AsArray())
            if (entry.At("name").AsString() == name)
                return entry;
        // A null value stands for a widget that the answer does not list.
        return Json();
    };

    Do("until visible Play\n tap CodeInput\n type 关 <b>\n tap Next\n drag Volume -1000 0");
    EXPECT_EQ(entryOf("CodeInput").At("text").AsString(), "关 <b>");
    EXPECT_EQ(entryOf("Choice").At("text").AsString(), "简体中文");
    EXPECT_EQ(Scenes::FindObject("Bar")->Get<Slider>().Value(), 0);
    EXPECT_FALSE(entryOf("Locked").At("interactive").AsBool());
    EXPECT_LT(entryOf("Play").At("rect").AsArray()[1].AsInteger(), entryOf("Open").At("rect").AsArray()[1].AsInteger());

    EXPECT_TRUE(entryOf("Row5").IsNull());
    // Row5 is missing from the answer until the list has been dragged far enough to bring it in.
    Do("drag Row2 0 -200\n until visible Row5");

    Do("press Open\n press Play\n release Open\n release Play\n until visible Close\n tap Close\n frames 20");
    // Close went away with the first tap, so a second has nothing to touch and must throw.
    EXPECT_THROW(Do("tap Close"), Error);
}

}  // namespace
}  // namespace Corvane::Tumbra2
