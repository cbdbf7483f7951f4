/*
 * Checks what contact between bodies leads to: pushes, damage, sounds, and events for items and
 * triggers. A test usually puts bodies into a new Yard, gives them a velocity, runs a number of
 * steps and reads what arrived in abovePhysics or in the audio sources of
 * EnvironmentInteractManager. Where one test runs several cases, it destroys the bodies and resets
 * the recorded values in between, so that no case sees the one before. The expected numbers rest
 * on steps of 0.01 s.
 */
#include "Yard.h"
#include "engine/audio/AudioSource.h"
#include "physics/environment/EnvironmentInteractManager.h"

namespace Corvane::Testing {
namespace {

using Contacts = Yard;

// Members without enclosing braces, because Yard::Record adds those itself. More members can be
// appended after a comma, as the tests below do with a mass or a material.
constexpr std::string_view DeadSurface =
    R"("customPhysicsMaterial": true, "customRestitution": 0, "customFriction": 0)";

TEST_F(Contacts, SteeringPushesAndSpinsTheBallAndUsesItsPower)
{
    struct Case {
        bool isSteerable, activated, emptyPower;
        float share, powerUsed;
    };
    const Case cases[] = {{true, true, false, 1, 0.04f},
                          {true, true, true, 0.5f, 0.04f},
                          {true, false, false, 0, 0},
                          {false, true, false, 0, 0}};

    SwitchGravityOff();
    abovePhysics.steering = Axis::Right;
    for (const Case& c : cases) {
        const Entity ball = AddBall({});
        // The quarter turn tells world axes from body axes. The push must still go along world X,
        // while the spin is expected on X because, after this turn, the body's own X is the axis
        // about which it rolls that way.
        Entities().Edit<LocalTransform>(ball).rotation = AngleAxis(90, Axis::Up);
        Entities().Edit<PlayerTag>(ball).activated = c.activated;
        Entities().Set(ball, InteractivePowerData{10, 20, c.emptyPower, 1, 0.5f});
        abovePhysics.isSteerable = c.isSteerable;
        abovePhysics.ball.power = 1;
        RunFrames(1);

        // A force of 10 over 0.01 s gives a unit mass a speed of 0.1, and 20 gives a spin of 0.2.
        // With empty power both are halved by the 0.5 in InteractivePowerData, yet the same 0.04
        // of power is used.
        EXPECT_TRUE(Near(Velocity(ball), {0.1f * c.share, 0, 0}));
        EXPECT_TRUE(Near(Entities().Get<BodyVelocity>(ball).angular, {0.2f * c.share, 0, 0}));
        EXPECT_FLOAT_EQ(abovePhysics.ball.power, 1 - c.powerUsed);
        Entities().Destroy(ball);
    }
}

TEST_F(Contacts, AHitHurtsByTheSpeedThatItTakesAndHowSquareItIs)
{
    struct Case {
        Vector3 velocity;
        std::string_view floor;
        std::vector<float> damages;
    };
    // Damage is the speed into the floor times that speed's share of the whole. A square hit at 5
    // gives 5, while {4, -3} has length 5 and gives 3 * 3/5 = 1.8. A touch at 0.4 is too slow to
    // hurt, and the last floor switches damage off.
    const Case cases[] = {{{0, -5, 0}, "", {5}},
                          {{4, -3, 0}, "", {3 * 0.6f}},
                          {{0, -0.4f, 0}, "", {}},
                          {{0, -5, 0}, R"("disableCollisionDamage": true)", {}}};

    SwitchGravityOff();
    for (const Case& c : cases) {
        const Entity floor = AddFloor(c.floor);
        // The underside starts 0.22 above the floor, so even at a speed of 0.4 the ball lands
        // after 0.55 s, within the 100 steps. The mass of 3 must not show in the damage.
        const Entity ball =
            AddBall({0, 0.72f, 0}, std::string(DeadSurface) + R"(, "rigidBodyParameters": {"mass": 3})");
        Velocity(ball) = c.velocity;
        RunFrames(100);
        // Taking the list out empties it for the next case. Pointwise also compares the lengths,
        // so an empty expectation means that no damage came at all.
        EXPECT_THAT(std::exchange(abovePhysics.ball.damages, {}), testing::Pointwise(FloatNear(0.05f), c.damages));
        Entities().Destroy(floor);
        Entities().Destroy(ball);
    }
}

TEST_F(Contacts, DamageWithoutABallIsNotKeptForTheNext)
{
    abovePhysics.currentBall = nullptr;
    EnvironmentInteractManager::Instance()->OnPlayerReceiveCollideDamage({}, 50);
    EnvironmentInteractManager::Instance()->OnPlayerReceiveWetness({}, 1, true, 0);
    // This step runs while there is no ball, so whatever was reported has to be dropped by its end
    // and must not wait for the ball that returns below.
    RunFrames(1);
    abovePhysics.currentBall = &abovePhysics.ball;
    RunFrames(1);
    EXPECT_THAT(abovePhysics.ball.damages, IsEmpty());
}

TEST_F(Contacts, AHitSoundsByItsMaterialsAndOnlyNearTheCamera)
{
    SwitchGravityOff();
    AddFloor(R"("physicsMaterialType": "Steel")");
    // Both balls land on the floor, which reaches to x = 50, but the limit of hearing lies between
    // 19 and 25.
    for (const float x : {19, 25})
        Velocity(AddBall({x, 0.72f, 0}, std::string(DeadSurface) + R"(, "physicsMaterialType": "Wooden")")) = {0, -5,
                                                                                                               0};
    RunFrames(20);

    ASSERT_EQ(abovePhysics.sounds.size(), 1u);
    const SFXPlayParams& sound = abovePhysics.sounds[0];
    EXPECT_EQ(sound.clip, Resources::Load<AudioClip>("Sounds/Hit/WoodenOnSteel"));
    // The volume follows the speed of the hit: 5 * 0.105 = 0.525.
    EXPECT_NEAR(sound.volume, 5 * 0.105f, 0.01f);
    EXPECT_TRUE(Near(sound.pos, {19, 0, 0}, 0.05f));
}

TEST_F(Contacts, RollingSoundsWhileTheBallRolls)
{
    EnvironmentInteractManager& environment = *EnvironmentInteractManager::Instance();
    const auto clip = Resources::Load<AudioClip>("Sounds/Roll/WoodenOnStone");
    // All three slots get the same clip, so the checks below tell the surfaces apart by which
    // source plays, not by what it plays.
    environment.SetRollAudioClip(clip, clip, clip);
    const Entity floor = AddFloor();
    Velocity(AddBall({0, 0.5f, 0}, DeadSurface)) = {2, 0, 0};
    RunFrames(30);

    const AudioSource& stone = *environment.AudioSourceStone;
    EXPECT_TRUE(stone.IsPlaying());
    EXPECT_NEAR(stone.volume, 0.6f, 0.01f);
    EXPECT_NEAR(stone.pitch, 0.94f, 0.01f);
    EXPECT_FALSE(environment.AudioSourceWooden->IsPlaying());

    // The switch sits on the floor, not on the ball. The ball goes on rolling, so the sound has to
    // end because of the switch.
    Entities().Edit<PhysicsAudioData>(floor).disableRollAudio = true;
    RunFrames(60);
    EXPECT_FALSE(stone.IsPlaying());
}

TEST_F(Contacts, ItemsHearOfTheContactStatesThatTheyAskFor)
{
    using enum CollisionEvent::CollisionEventType;
    const auto heard = [&](int selfId, auto type) {
        return std::ranges::count_if(abovePhysics.collisions, [&](const CollisionEvent& event) {
            return event.selfId == selfId && event.collisionEventType == type;
        });
    };
    AddFloor(R"("collisionStayEvent": true, "collisionExitEvent": true)", 7);
    const Entity ball = AddBall({0, 0.5f, 0});
    // The first step is the one in which contact begins, and the floor did not ask for that state.
    // The ten steps after it give ten stays, and the total of 10 shows that nothing else was sent.
    RunFrames(11);
    EXPECT_EQ(heard(7, Stay), 10);
    EXPECT_EQ(abovePhysics.collisions.size(), 10u);
    EXPECT_EQ(abovePhysics.collisions.back().otherId, BallId);

    // Now both bodies ask for the exit, and each request is reported under both ids, which makes
    // four exits in all.
    Entities().Set(ball, PhysicsCollisionData{.enableExitEvent = true});
    Velocity(ball) = {0, 10, 0};
    RunFrames(10);
    EXPECT_EQ(heard(7, Exit), 2);  // Once from each side.
    EXPECT_EQ(heard(BallId, Exit), 2);
}

TEST_F(Contacts, ATriggerReportsRigidBodiesOnly)
{
    using enum TriggerEvent::TriggerEventType;
    SwitchGravityOff();
    // The tag asks for enter and exit but not for stay, so the steps that the ball spends inside
    // add nothing to the list.
    AddVolume({}, {.size = {1, 10, 10}}, TriggerTag{9, true, false, true});
    Velocity(AddBall({-2, 0, 0})) = {10, 0, 0};
    // This box crosses the volume as well, since y = 3 lies between -5 and 5, but a kinematic body
    // must leave no event. The ball touches at x = -1 after 0.1 s and is out at x = 1 after 0.3 s,
    // within the 50 steps.
    Velocity(Add(Record(R"("physicsBodyType": "Kinematic")"), {.pose = {{-2, 3, 0}}})) = {10, 0, 0};
    RunFrames(50);
    EXPECT_THAT(abovePhysics.triggers, ElementsAre(TriggerEvent{9, BallId, Enter}, TriggerEvent{9, BallId, Exit}));
}

}  // namespace
}  // namespace Corvane::Testing
