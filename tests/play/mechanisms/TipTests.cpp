/*
 * Checks when a tip zone puts its tip on the screen, and with which text. Each test begins a
 * course with one tip piece whose behaviours are overridden in JSON, then steers the ball into it.
 * The zones themselves are not asked: a tip counts as shown while a TipUI can be found in the
 * scenes.
 */
#include "engine/scene/Scenes.h"
#include "engine/widgets/text/Label.h"
#include "play/mechanisms/Course.h"
#include "ui/tips/TipTriggers.h"
#include "ui/tips/TipsManager.h"

namespace Corvane::Tumbra2 {
namespace {

class Tips : public Course {
protected:
    /// The shipped tip, with other behaviours or fields. It is taken away ten metres on.
    static Piece Tip(std::string_view behaviours)
    {
        // The argument is pasted between the braces of the behaviours object, so it must be bare
        // JSON members, without braces of its own.
        return {"Course/Tip",
                fmt::format(R"("with": {{ "text": "Play/Paused" }}, "behaviours": {{ {} }})", behaviours)};
    }

    static bool IsShown() { return !Scenes::FindAll<TipUI>().empty(); }
    bool ShowsInPassing()
    {
        // Call this only with the ball short of the zone and no tip up. A tip left over fails
        // here, so after a death or a restart this also checks that the old one was cleared.
        EXPECT_FALSE(IsShown());
        EXPECT_TRUE(SteerTo({0, 2}));
        return IsShown();
    }
};

TEST_F(Tips, OneShowsAgainAsItsResetTypeSays)
{
    // After the reset type come two expectations: whether the tip shows on coming back in the same
    // life, and whether it shows after a death. A restart brings it back for all three types.
    const std::tuple<const char*, bool, bool> cases[] = {
        {"EveryEnter", true, true}, {"OnEveryStartLevel", false, true}, {"OnlyRestart", false, false}};
    for (const auto& [resetType, inTheSameLife, afterADeath] : cases) {
        SCOPED_TRACE(resetType);
        Begin("Wooden", {Tip(fmt::format(R"("ShowTip": {{ "resetType": "{}" }})", resetType))});
        EXPECT_TRUE(ShowsInPassing());
        ASSERT_TRUE(SteerTo({0, 9}));
        EXPECT_FALSE(IsShown()) << "the second zone takes it away";
        ASSERT_TRUE(SteerTo({0, -2}));
        EXPECT_EQ(IsShown(), inTheSameLife);
        Die();
        EXPECT_EQ(ShowsInPassing(), afterADeath);
        Restart();
        EXPECT_TRUE(ShowsInPassing());
    }
}

TEST_F(Tips, OneForAKindOfBallShowsToNoOtherAndToNoCustomBall)
{
    // The zone asks for WoodenBall, so the last case has the right kind and is refused only for
    // being custom.
    const std::tuple<const char*, bool, bool> cases[] = {
        {"Wooden", false, true}, {"Stone", false, false}, {"Wooden", true, false}};
    for (const auto& [ball, isCustom, shows] : cases) {
        Begin(ball,
              {Tip(R"("ShowTip": null, "ShowTipByBallType": { "content": "Play/Paused", "ballType": "WoodenBall" })")});
        Ball().isCustomBall = isCustom;
        EXPECT_EQ(ShowsInPassing(), shows) << ball;
    }
}

TEST_F(Tips, OneCanBeLeftOutOfACameraMode)
{
    // The course is expected to play with the four-directional camera, so turning the tip off for
    // freelook changes nothing here.
    for (const auto& [field, shows] : {std::pair{"disableFreelook", true}, {"disableFourDirectional", false}}) {
        Begin("Wooden",
              {Tip(fmt::format(R"("ShowTip": null, "ShowTipByCameraMode": {{ "content": "Play/Paused", "{}": true }})",
                               field))});
        EXPECT_EQ(ShowsInPassing(), shows) << field;
    }
}

TEST_F(Tips, OneKeepsTheTextThatItWasMadeWith)
{
    Begin("Wooden", {Tip(R"("ShowTip": null, "ShowTipByCameraMode": { "content": "Play/Paused" })")});
    ShowTipByCameraMode& zone = *Scenes::FindAll<ShowTipByCameraMode>().at(0);
    // The text is changed before the ball reaches the zone, so the fields hold the new entry while
    // the tip shown afterwards must still read the old one.
    zone.SetTextContent("Play/Cleared");
    zone.SetFVTextContent("Play/Cleared");
    EXPECT_EQ(zone.content.entry, "Play/Cleared");
    EXPECT_EQ(zone.fvContent.entry, "Play/Cleared");

    ASSERT_TRUE(ShowsInPassing());
    EXPECT_EQ(Scenes::FindAll<TipUI>().at(0)->content->text, Localization::Text("Play/Paused"));
}

}  // namespace
}  // namespace Corvane::Tumbra2
