// Each kind of ball has a place in the built-in levels that it alone gets through. Every kind is reborn before that
// place, as after a death at a checkpoint there, and the pilot steers it along the way that the place's route goes.
#include "LevelPlay.h"
#include "drive/pilot/Route.h"

#include <set>

namespace Corvane::Tumbra2 {
namespace {

struct Passage {
    const char* ball;
    int level;
    const char* before;  ///< The ball is reborn here...
    float ahead;         ///< ...so many metres further on, facing the way on.
    const char* beyond;  ///< It has passed once it is alive within reach of this.
    float seconds;       ///< More than the right ball needs.
};

void PrintTo(const Passage& passage, std::ostream* out)
{
    *out << passage.ball << " in level " << passage.level;
}

constexpr std::string_view Kinds[] = {"WoodenBall", "StoneBall",   "PaperBall",  "IceBall",   "SteelBall",
                                      "RubberBall", "BalloonBall", "StickyBall", "SpongeBall"};
constexpr float Reach = 1.5f;  // Metres from the ball's centre to the place beyond.

class PassagePlay : public LevelPlay {
protected:
    /// Whether a ball of that kind, reborn before the place, comes out beyond it.
    bool Passes(const Passage& passage, std::string_view kind, const std::string& route)
    {
        if (!Running().IsPlaying())
            Do("until state EnableTimer");  // The ball before broke on the way, and its death is still fading.
        const Pose before = Drive::FindByPath(passage.before).transform.WorldPose();
        Running().OnCheckPointActivated(before * Vector3(0, 1.5f, passage.ahead), ToEuler(before.rotation).y);
        Running().rebirthBallType = kind;
        Running().CallDeath();
        Do("until state EnableTimer");
        EXPECT_EQ(Ball().ballType, kind);

        const int deaths = Running().deathCount;
        Do(fmt::format("pilot {} {}", route, passage.seconds));
        const Vector3 beyond = Drive::FindByPath(passage.beyond).transform.Position();
        return Running().IsPlaying() && Running().deathCount == deaths && glm::distance(Position(), beyond) < Reach;
    }

    static std::string ShortName(std::string_view kind) { return std::string(kind.substr(0, kind.size() - 4)); }
};

class OnlyOneBall : public PassagePlay, public testing::WithParamInterface<Passage> {};

TEST_P(OnlyOneBall, GetsThrough)
{
    Enter(GetParam().level, {.seed = 4});
    std::set<std::string_view> through;
    for (const std::string_view kind : Kinds)
        if (Passes(GetParam(), kind, "Places/" + ShortName(GetParam().ball)))
            through.insert(kind);
    EXPECT_EQ(through, std::set<std::string_view>{GetParam().ball});
}

constexpr Passage WoodAfterTheSeesaw = {"WoodenBall", 2, "HomeWood", 1.5f, "Shore", 40};

const Passage Passages[] = {
    {"StoneBall", 10, "ToStone", 1.5f, "Corner/Middle", 30},
    {"PaperBall", 10, "ToPaper", 1.5f, "Dock", 25},
    {"IceBall", 10, "ToIce", 1.5f, "IceStar", 20},
    {"SteelBall", 10, "Lead", 0.5f, "ChuteHead/Middle", 20},
    {"RubberBall", 10, "ToRubber", 1.5f, "Baths/Middle", 20},
    {"BalloonBall", 10, "ToBalloon", 1.5f, "Cross/Middle", 30},
    WoodAfterTheSeesaw,
    {"SpongeBall", 4, "Sponge", 2.5f, "Slip/Middle", 40},
    {"StickyBall", 8, "Glue", 1.5f, "EastPost/Middle", 30},
};

INSTANTIATE_TEST_SUITE_P(Each, OnlyOneBall, testing::ValuesIn(Passages),
                         [](const testing::TestParamInfo<Passage>& info) { return std::string(info.param.ball); });

// A balloon off the high end of level 2's seesaw hops along the spikes, which hurt only what stays on them. However
// fast or slowly it comes, it must land on them again before the wind lifts it over the bars.
TEST_F(PassagePlay, TheSpikesAfterTheSeesawBurstABalloonAtAnySpeed)
{
    constexpr std::string_view Route = R"([ {{ "along": "Course", "to": "Brink", "speed": {} }},
        {{ "at": "Ramp", "speed": 2.5 }}, {{ "at": "Shore", "offset": [0, 0, 0.5], "speed": 2, "wait": 100 }} ])";
    Enter(2, {.seed = 4});
    // Metres per second. Held at full, a balloon climbs the seesaw at about 4.
    for (const float speed : {2.0f, 9.0f}) {
        const std::string name = fmt::format("At{}.json", speed);
        content.Write(name, fmt::format(fmt::runtime(Route), speed));
        EXPECT_FALSE(Passes(WoodAfterTheSeesaw, "BalloonBall", (content.Path() / name).string())) << "at " << speed;
    }
}

}  // namespace
}  // namespace Corvane::Tumbra2
