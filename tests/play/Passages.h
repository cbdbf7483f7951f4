#pragma once

#include "LevelPlay.h"
#include "drive/pilot/Route.h"

namespace Corvane::Tumbra2 {

/// A place in a built-in level that one kind of ball alone gets through, and the route that it takes there.
struct Passage {
    const char* ball;
    int level;
    const char* before;  ///< The ball is reborn here...
    float ahead;         ///< ...so many metres further on, facing the way on.
    const char* beyond;  ///< It has passed once it is alive within reach of this.
    float seconds;       ///< More than the right ball needs.
};

inline void PrintTo(const Passage& passage, std::ostream* out)
{
    *out << passage.ball << " in level " << passage.level;
}

inline constexpr std::string_view Kinds[] = {"WoodenBall", "StoneBall",   "PaperBall",  "IceBall",   "SteelBall",
                                             "RubberBall", "BalloonBall", "StickyBall", "SpongeBall"};
inline constexpr float Reach = 1.5f;  // Metres from the ball's centre to the place beyond.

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

inline constexpr Passage WoodAfterTheSeesaw = {"WoodenBall", 2, "HomeWood", 1.5f, "Shore", 40};

inline const Passage Passages[] = {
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

}  // namespace Corvane::Tumbra2
