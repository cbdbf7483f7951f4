// Each kind of ball has a place in the built-in levels that it alone gets through. Every kind is reborn before that
// place, as after a death at a checkpoint there, and the pilot steers it along the way that the place's route goes.
#include "Passages.h"

#include <set>

namespace Corvane::Tumbra2 {
namespace {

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
