/*
 * Runs balls at moving machinery and measures what each does to the other: what is knocked flat,
 * thrown, lifted, carried or swung aside, and which sound goes with it. Several tests loop over a
 * table of balls or machines and lay a new course for each entry. Others loop over lives on one
 * course, so a machine that Die or Restart left where the last life had put it would fail the next
 * round.
 */
#include "engine/audio/AudioSource.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scenes.h"
#include "play/mechanisms/Course.h"

#include <algorithm>

namespace Corvane::Tumbra2 {
namespace {

using Machines = Course;

TEST_F(Machines, OnlyABallHeavierThanWoodKnocksTheFenceFlat)
{
    for (const auto& [ball, passes] :
         {std::pair{"Paper", false}, {"Wooden", false}, {"Sticky", true}, {"Ice", true}, {"Stone", true}}) {
        Begin(ball, {{"Fence"}});
        EXPECT_EQ(RollPast(3), passes) << ball;
        // Checked for the light balls too; there the panel must simply have stayed up.
        Die();
        EXPECT_NEAR(PositionOf("Fence/Frame/Panel").y, 0.4f, 0.02f) << ball;
    }
}

TEST_F(Machines, JumpersThrowEveryBallInEveryLife)
{
    // The last board bears the name of its own moving part, which it must find all the same.
    const Piece jumpers[] = {{"JumpBoard"}, {"JumpBox"}, {"JumpBoard", R"("name": "Board")"}};
    for (const Piece& jumper : jumpers) {
        for (const char* ball : {"Wooden", "Stone"}) {
            Begin(ball, {jumper});
            // The second round shows that the jumper throws again after a death. The peak may lie
            // between 2.1 and 3.3 for wood and stone alike.
            for (int life = 0; life < 2; ++life) {
                EXPECT_NEAR(PeakBefore(7), 2.7f, 0.6f) << ball << " on " << jumper.mechanism << " " << jumper.members;
                Die();
            }
        }
    }
}

TEST_F(Machines, AMechanismIsHeardAtWorkAndNotBefore)
{
    const std::pair<const char*, std::string> cases[] = {
        {"JumpBox", "JumpBox"}, {"JumpBoard", "JumpBoard"}, {"Spikes", "Spikes"},   {"FallingBoard", "BoardFall"},
        {"Seesaw", "Creak"},    {"Bridge", "BridgeSnap"},   {"Fence", "BoardFall"}, {"FragileBoard", "BoardCrack"}};
    for (const auto& [mechanism, sound] : cases) {
        Begin("Stone", {{mechanism}});
        // The clip is loaded once, when the lambda is made. Any source that plays this clip
        // counts, whichever object it belongs to.
        const auto isHeard = [clip = Resources::Load<AudioClip>("Sounds/" + sound)] {
            return std::ranges::any_of(Scenes::FindAll<AudioSource>(),
                                       [&](auto* source) { return source->clip == clip && source->IsPlaying(); });
        };
        EXPECT_TRUE(Hold("Up", isHeard)) << mechanism;
        // Hold stops at the moment the sound is heard, so the ball's place tells when that was. A
        // sound that plays while the ball is still short of -1.5 fails here.
        EXPECT_GT(BallPosition().z, -1.5f) << mechanism;
    }
}

TEST_F(Machines, TheFanLiftsPaperAndNothingHeavier)
{
    for (const auto& [ball, rises] : {std::pair{"Paper", true}, {"Sponge", false}, {"Stone", false}}) {
        Begin(ball, {{"Fan"}});
        ASSERT_TRUE(SteerTo({0, 1})) << ball;
        Wait(2);
        // Paper hovers between 3.8 and 5.2, while the others stay at 0.375, the height of the
        // ball's centre on the road.
        EXPECT_NEAR(BallPosition().y, rises ? 4.5f : 0.375f, rises ? 0.7f : 0.02f) << ball;
    }
}

TEST_F(Machines, TheBallPushesItsWayPastWhatSwings)
{
    for (const auto& [machine, part] : {std::pair{"Seesaw", "Seesaw/Board"}, {"Turnstile", "Turnstile/Bar"}}) {
        for (const char* ball : {"Wooden", "Stone"}) {
            SCOPED_TRACE(fmt::format("{} and {}", ball, machine));
            Begin(ball, {{machine}});
            const Transform& moving = Find(part).transform;
            // A copy of the direction before the ball arrives, whereas moving is a reference and
            // follows the part as it turns.
            const Vector3 rest = moving.Forward();
            // The dot product of two unit vectors is the cosine of the angle between them, so
            // 0.995 allows a little under 6 degrees. The absolute value lets half a turn count as
            // rest too, where the part lies along the same line.
            const auto isAtRest = [&] { return std::abs(glm::dot(moving.Forward(), rest)) > 0.995f; };
            EXPECT_TRUE(Hold("Up", std::not_fn(isAtRest)));
            EXPECT_TRUE(RollPast(7));
            Wait(6);
            EXPECT_TRUE(isAtRest());
        }
    }
}

TEST_F(Machines, WhatIsPushedAlongIsBackAfterADeath)
{
    for (const auto& [machine, part] : {std::pair{"Crate", "Crate/Box"}, {"RailBlock", "RailBlock/Block"}}) {
        Begin("Wooden", {{machine}});
        EXPECT_TRUE(Hold("Up", [&] { return PositionOf(part).z > 2.9f; })) << machine;
        Die();
        EXPECT_NEAR(PositionOf(part).z, 0, 0.02f) << machine;
    }
    // The rail block comes last in the loop, so its course is still the one laid. In another order
    // this roll would meet the crate instead.
    EXPECT_FALSE(RollPast(3)) << "the block stops at the end of its rails";
}

TEST_F(Machines, HalfATurnOfTheCapstanClosesTheGap)
{
    Begin("Wooden", {{"Lifter"}});
    for (const bool restarts : {false, true}) {
        // The path goes up the left side, across, and back down the right, and "Down" then pushes
        // on in the same sense. Together this turns the capstan, and the head rises by 2, from
        // -2.1 to -0.1.
        for (const Vector2& place : {Vector2(-1.2f, 1.5f), {-1.2f, 3.2f}, {0, 3.9f}, {1.2f, 3.5f}, {1.2f, 3}})
            SteerTo(place);
        Hold("Down", [] { return false; }, 0.5f);
        EXPECT_NEAR(PositionOf("Lifter/Jack/Head").y, -0.1f, 0.02f);
        ASSERT_TRUE(SteerTo({0, 4.2f}));
        EXPECT_TRUE(RollPast(8));
        restarts ? Restart() : Die();
        EXPECT_NEAR(PositionOf("Lifter/Jack/Head").y, -2.1f, 0.01f);
    }
}

TEST_F(Machines, TheAttractorSweepsTheRoad)
{
    Begin("Wooden", {{"Attractor"}});
    for (int life = 0; life < 2; ++life) {
        EXPECT_TRUE(Within(4, [&] { return PositionOf("Attractor/Weight").x > 1.6f; }));
        EXPECT_TRUE(Within(4, [&] { return PositionOf("Attractor/Weight").x < -1.6f; }));
        // The result is not checked, as the weight may strike the ball before it has come to rest.
        SteerTo({0, 0});
        EXPECT_TRUE(Within(8, [] { return !IsAlive(); })) << "a ball that lingers is knocked off";
        Die();
    }
}

TEST_F(Machines, AMovingPlatformCarriesTheBallToItsExit)
{
    Begin("Wooden", {{"MovingPlatform", R"("with": { "to": [0, 3, 0], "wait": 6 })"}});
    ASSERT_TRUE(SteerTo({0, 1}));
    // The platform starts at -0.1 and is sent up by 3, so its top is 2.9, and 2.89 means that it
    // has all but arrived.
    ASSERT_TRUE(Within(8, [&] { return PositionOf("MovingPlatform/Platform").y > 2.89f; }));
    Wait(1);
    EXPECT_TRUE(RollPast(5));
    // This is the height of 0.375 on the road plus the lift of 3.
    EXPECT_NEAR(BallPosition().y, 3.375f, 0.05f);
    Die();
    EXPECT_NEAR(PositionOf("MovingPlatform/Platform").y, -0.1f, 0.01f);
}

TEST_F(Machines, AMovingPlatformFerriesTheBallOverAGap)
{
    Begin("Wooden", {{"MovingPlatform", R"("with": { "wait": 6 })"}});
    ASSERT_TRUE(SteerTo({0, 1}));
    // The floor moves off under a ball, so it has to be steered along.
    while (IsAlive() && PositionOf("MovingPlatform/Platform").z < 4.99f) {
        // Negative when the ball trails the platform's middle. With the ball at 3.0 and the
        // platform at 3.3 it is -0.3, which calls for a short tap of "Up".
        const float ahead = BallPosition().z - PositionOf("MovingPlatform/Platform").z;
        if (ahead < -0.2f)
            Hold("Up", [] { return false; }, 0.02f);
        // Lets the game run on when no tap was needed; without it the loop would read the same
        // positions for ever. A lost ball ends the loop, and RollPast then reports it.
        Wait(0.05f);
    }
    EXPECT_TRUE(RollPast(8));
}

TEST_F(Machines, ABobbingPlatformRisesAndSinksByItsHeight)
{
    Begin("Wooden", {{"BobbingPlatform"}});
    // The limits below are thus measured in a second life. Both lie 0.49 from a middle height of
    // -0.1.
    Die();
    EXPECT_TRUE(Within(5, [&] { return PositionOf("BobbingPlatform/Platform").y > 0.39f; }));
    EXPECT_TRUE(Within(5, [&] { return PositionOf("BobbingPlatform/Platform").y < -0.59f; }));
}

}  // namespace
}  // namespace Corvane::Tumbra2
