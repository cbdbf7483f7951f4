/*
 * Rolls, drops and slides bodies over roads, kerbs, curves and boards, and compares the motion
 * with values worked out by hand. Each case builds a fresh Playground, lets the bodies settle
 * where the start matters, then steps on and checks along the way or at the end. The expected
 * distances count on a step of 0.01 s: the moving platform, for one, covers 3 m at 1 m/s in 300
 * steps.
 */
#include "Playground.h"

namespace Corvane::Testing {
namespace {

constexpr int PieceCount = 50;
constexpr float PieceLength = 1;

/// A part of a circle, in straight facets.
std::vector<Vector2> Arc(Vector2 center, float radius, float startDegrees, float degrees, int facets)
{
    std::vector<Vector2> points;
    for (int i = 0; i <= facets; ++i) {
        const float angle = (startDegrees + degrees * i / facets) * DegreesToRadians;
        points.push_back(center + radius * Vector2(std::cos(angle), std::sin(angle)));
    }
    return points;
}

struct Road {
    const char* name;
    std::vector<SharedShape> parts;
    float ballHeight;
    float mismatch = 0;  ///< Every other piece is higher by this.
};

TEST(Rolling, SeamsNeitherKickNorSlowTheBall)
{
    const SharedShape flat = Extrude({{-1, 0}, {1, 0}}, PieceLength);
    // The box is centred at y = -0.5 and is 1 high, so its top lies at 0 like the flat piece.
    // Rails and half-pipe hold the ball from both sides, hence start heights other than Radius.
    const Road roads[] = {
        {"flat", {flat}, Radius},
        {"boxes", {CollisionShape::Box({{0, -0.5f, 0.5f}, {2, 1, PieceLength}})}, Radius},
        {"mismatched", {flat}, Radius, 0.005f},
        {"rails",
         {Extrude(Arc({-0.38f, 0}, 0.07f, 0, 360, 8), PieceLength),
          Extrude(Arc({0.38f, 0}, 0.07f, 0, 360, 8), PieceLength)},
         0.22f},
        {"half-pipe", {Extrude(Arc({0, 0.6f}, 0.6f, 180, 180, 12), PieceLength)}, 0.39f},
    };
    for (const Road& road : roads) {
        for (const float speed : {2.0f, 5.0f, 10.0f, 20.0f}) {
            SCOPED_TRACE(testing::Message() << road.name << " at " << speed << " m/s");
            Playground ground;
            ground.material.restitution = 0.5f;
            for (int i = 0; i < PieceCount; ++i)
                for (const SharedShape& part : road.parts)
                    ground.AddStatic(part, {0, i % 2 * road.mismatch, i * PieceLength});
            const Entity ball = ground.AddBall({0, road.ballHeight, 0.3f});
            ground.Step(50);

            // The height of the centre over the contact, which ties spin to speed. On the rails
            // the contacts lie to the sides, so it is about 0.18 rather than 0.375, and a spin of
            // speed / Radius would make the ball slip.
            const float rollingRadius = ground.Position(ball).y - ground.Contacts(ball).at(0).point.y;
            ground.entities.Set(ball, BodyVelocity{{0, 0, speed}, {speed / rollingRadius, 0, 0}});
            float kick = 0;
            // Each run covers the same 49 m, in 2450 steps at 2 m/s or 245 at 20 m/s. From z = 0.3
            // that ends just before the road does at 50.
            for (int step = 0; step < static_cast<int>(4900 / speed); ++step) {
                ground.Step();
                // On the mismatched road the ball has to come down 5 mm at every other seam, so
                // there just the upward speed counts.
                kick = std::max(kick, road.mismatch > 0 ? ground.Velocity(ball).y : std::abs(ground.Velocity(ball).y));
            }
            EXPECT_LT(kick, 0.01f);
            EXPECT_NEAR(ground.Velocity(ball).z, speed, speed * 0.01f);
            EXPECT_NEAR(ground.Position(ball).x, 0, 0.01f);
        }
    }
}

TEST(Rolling, AWallAndALowKerbStillAct)
{
    for (const float height : {2.0f, 0.02f}) {
        Playground ground;
        ground.AddFloor();
        ground.AddStatic(Extrude({{1, 0}, {1, height}, {9, height}}, 4), {0, 0, -2});
        const Entity ball = ground.AddBall({0, Radius, 0}, {{3, 0, 0}, {0, 0, -3 / Radius}});
        float rise = 0;
        for (int step = 0; step < 60; ++step) {
            ground.Step();
            rise = std::max(rise, ground.Velocity(ball).y);
        }
        // The wall stops the centre one Radius before x = 1, at 0.625. The kerb of 2 cm, four
        // times the mismatch that a seam may have above, has to lift the ball instead.
        if (height > Radius) {
            EXPECT_NEAR(ground.Position(ball).x, 1 - Radius, 0.02f);
        } else {
            EXPECT_GT(rise, 0.5f);
            EXPECT_NEAR(ground.Position(ball).y, Radius + height, 0.002f);
        }
    }
}

TEST(Rolling, ABouncyBallFollowsAHollowCurveWithoutHopping)
{
    Playground ground;
    ground.SwitchGravityOff();
    ground.material.restitution = 0.8f;
    constexpr float LoopRadius = 4;
    // The 96 facets bend by 3.75 degrees each, so the ball meets the next one at 10 * sin(3.75°) =
    // 0.65 m/s, which a restitution of 0.8 could turn into hops. They cut about 2 mm into the
    // circle, within the 6 mm allowed below.
    ground.AddStatic(Extrude(Arc({0, 0}, LoopRadius, 0, 360, 96), 4), {0, 0, -2});
    const Entity ball = ground.AddBall({0, Radius - LoopRadius + 0.003f, 0}, {{10, 0, 0}, {0, 0, -10 / Radius}});
    for (int step = 0; step < 100; ++step) {
        ground.Step();
        ASSERT_NEAR(glm::length(ground.Position(ball)), LoopRadius - Radius, 0.006f) << step;
    }
    EXPECT_GT(glm::length(ground.Velocity(ball)), 9.3f);
}

TEST(Rolling, AFastBallPassesNoBoardAndSkipsNoTrigger)
{
    const SharedShape boards[] = {Box({4, 0.1f, 4}), Extrude({{-2, 0.05f}, {2, 0.05f}, {2, -0.05f}, {-2, -0.05f}}, 2)};
    for (const SharedShape& board : boards) {
        // At 60 m/s the ball moves 0.6 m a step, six times the board's thickness. The 20 starts,
        // 0.03 m apart, span that distance, so the impact is tried all through a step.
        for (int phase = 0; phase < 20; ++phase) {
            Playground ground;
            ground.AddStatic(board, {0, 0, -1});
            const Entity trigger = ground.AddTrigger(Box({4, 1, 4}), {0, 3, 0});
            const Entity ball = ground.AddBall({0, 6 + phase * 0.03f, 0}, {{0, -60, 0}});
            bool wasSeen = false;
            for (int step = 0; step < 20; ++step) {
                ground.Step();
                wasSeen |= !ground.entities.Get<TriggerEvents>(trigger).entries.empty();
            }
            EXPECT_TRUE(wasSeen);
            EXPECT_NEAR(ground.Position(ball).y, 0.05f + Radius, 0.002f);
        }
    }
}

TEST(Rolling, ABallAtRestStaysPutAndItsContactsDoNotFlicker)
{
    for (const float slit : {-1.0f, 0.0f, 0.05f}) {
        SCOPED_TRACE(slit);
        Playground ground;
        ground.material.restitution = 0.9f;
        // A slit of -1 makes the boards overlap from -0.5 to 0.5, 0 lets them share an edge, and
        // 0.05 leaves a gap with the ball resting on both edges. Two contacts are therefore right
        // for the gap alone; the doubled ground has to count as one.
        ground.AddStatic(Extrude({{-2, 0}, {-slit / 2, 0}}, 2), {70, 3, 40});
        ground.AddStatic(Extrude({{slit / 2, 0}, {2, 0}}, 2), {70, 3, 40});
        const Entity ball = ground.AddBall({70, 3 + Radius, 41});
        ground.Step(100);

        const Vector3 rest = ground.Position(ball);
        for (int step = 0; step < 500; ++step) {
            ground.Step();
            ASSERT_EQ(ground.Contacts(ball).size(), slit > 0 ? 2u : 1u);
            for (const BodyContact& contact : ground.Contacts(ball))
                ASSERT_EQ(contact.state, TouchState::Stay);
        }
        EXPECT_TRUE(Near(ground.Position(ball), rest, 0.001f));
    }
}

TEST(Rolling, ABounceKeepsItsShareAndEntersWithTheWholeImpulse)
{
    for (const float restitution : {0.0f, 0.5f}) {
        for (int phase = 0; phase < 10; ++phase) {
            Playground ground;
            ground.material.restitution = restitution;
            ground.AddFloor();
            // The ball lands at about 8.86 m/s, or 0.089 m a step, so ten drops 0.009 m apart
            // spread the impact over one step.
            const float drop = 4 + phase * 0.009f;
            const Entity ball = ground.AddBall({0, Radius + drop, 0}, {}, 2);
            for (int step = 0; step < 100 && ground.Contacts(ball).empty(); ++step)
                ground.Step();

            const BodyContact contact = ground.Contacts(ball).at(0);
            // Mass 2 times the landing speed sqrt(2gh), plus the rebound's share: a drop of 4
            // gives 17.7 without a bounce and 26.6 at 0.5.
            const float impulse = 2 * std::sqrt(2 * Gravity * drop) * (1 + restitution);
            EXPECT_EQ(contact.state, TouchState::Enter);
            EXPECT_NEAR(contact.impulse, impulse, impulse * 0.03f);
            EXPECT_TRUE(Near(contact.normal, Axis::Up));
            EXPECT_TRUE(Near(contact.point, {}));

            float peak = 0;
            for (int step = 0; step < 60; ++step) {
                ground.Step();
                peak = std::max(peak, ground.Position(ball).y - Radius);
            }
            // Height goes with the square of the speed, so a restitution of 0.5 returns a quarter
            // of the drop, 1 m from 4. That rise takes about 45 of the 60 steps.
            EXPECT_NEAR(peak, drop * restitution * restitution, 0.03f);
        }
    }
}

TEST(Rolling, DownASlopeTheBallGainsFiveSeventhsOfASlidersSpeed)
{
    Playground ground;
    const Quaternion slope = AngleAxis(20, Axis::Right);
    ground.AddStatic(Extrude({{-2, 0}, {2, 0}}, 50), {}, slope);
    const Entity ball = ground.AddBall(slope * Vector3(0, Radius, 1));
    ground.Step(200);
    // A solid ball's inertia is 2/5 of mass times radius squared, so rolling divides the gain by 1
    // + 2/5. After 200 steps, or 2 s, that leaves 4.79 m/s.
    const float speed = 2 * Gravity * std::sin(20 * DegreesToRadians) * 5 / 7;
    EXPECT_TRUE(Near(ground.Velocity(ball), slope * Axis::Forward * speed, speed * 0.01f));
}

TEST(Rolling, AHeavyBallDoesNotSinkIntoALightBoard)
{
    Playground ground;
    ground.AddFloor();
    ground.AddDynamic(Box({2, 0.1f, 2}), {0, 0.05f, 0}, 0.3f);
    const Entity ball = ground.AddBall({0, 2, 0}, {}, 20);
    ground.Step(300);
    EXPECT_NEAR(ground.Position(ball).y, 0.1f + Radius, 0.002f);
}

TEST(Sliding, ACrateCrossesSeamsAndStopsAtAKerb)
{
    Playground ground;
    ground.material.friction = 0.3f;
    for (int i = 0; i < 20; ++i)
        ground.AddStatic(Extrude({{-2, 0}, {2, 0}}, PieceLength), {0, 0, i * PieceLength});
    ground.AddStatic(Box({4, 0.1f, 1}), {0, 0.05f, 11});
    const Entity crate = ground.AddDynamic(Box({1, 0.5f, 1}), {0, 0.25f, 0.6f});
    ground.Step(50);
    // Driven for 3 s at 3 m/s, the crate's front gets no further than z = 10.1, so the kerb at
    // 10.5 plays no part in the check on seams. Coasting then brings it there, where its centre is
    // half a length short, at 10.
    for (int step = 0; step < 300; ++step) {
        ground.entities.Edit<BodyVelocity>(crate).linear.z = 3;
        ground.Step();
        ASSERT_LT(ground.Velocity(crate).y, 0.1f) << step;
    }
    ground.Step(200);
    EXPECT_NEAR(ground.Position(crate).z, 10, 0.3f);
}

TEST(Sliding, BoxesAndHullsSlideOnTheRoadAndNotInIt)
{
    std::vector<Vector3> corners;
    // The bits of i choose the corner: 5 gives (1, 0, 1), which becomes (0.4, -0.4, 0.4).
    for (int i = 0; i < 8; ++i)
        corners.push_back(Vector3(i % 2, i / 2 % 2, i / 4) * 0.8f - 0.4f);
    const std::pair<const char*, SharedShape> bodies[] = {
        {"box", CollisionShape::Box({.size = Vector3(0.8f), .bevelRadius = 0.02f})},
        {"hull", CollisionShape::ConvexHull(corners)}};
    for (const auto& [name, shape] : bodies) {
        for (const float pieceLength : {1.0f, 3.0f, 30.0f}) {
            SCOPED_TRACE(testing::Message() << name << " on pieces of " << pieceLength << " m");
            Playground ground;
            ground.material.friction = 0.2f;
            for (float z = 0; z < 30; z += pieceLength)
                ground.AddStatic(Extrude({{-1.5f, -0.5f}, {-1.5f, 0}, {1.5f, 0}, {1.5f, -0.5f}}, pieceLength),
                                 {0, 0, z});
            const Entity body = ground.AddDynamic(shape, {0, 0.41f, 1.5f});
            ground.Step(100);
            const float rest = ground.Position(body).y;
            float lowest = rest;
            while (ground.Position(body).z < 28) {
                // Set anew each step, since friction would stop the body within a few metres and
                // the loop ends only at z = 28.
                ground.entities.Edit<BodyVelocity>(body).linear.z = 4;
                ground.Step();
                lowest = std::min(lowest, ground.Position(body).y);
            }
            EXPECT_NEAR(lowest, rest, 0.001f);
        }
    }
}

TEST(Rolling, AMovingPlatformCarriesTheBall)
{
    Playground ground;
    const BodyVelocity velocity{{1, 0.5f, 0}};
    const Entity platform = ground.AddStatic(Box({2, 1, 2}), {0, -0.5f, 0});
    // With a velocity but no BodyMass, the platform moves as told and the ball does not push it
    // off course: 3 s take it by (3, 1.5, 0).
    ground.entities.Set(platform, velocity);
    const Entity ball = ground.AddBall({0, Radius, 0}, {{1, 0, 0}});
    ground.Step(300);
    EXPECT_TRUE(Near(ground.Position(platform), {3, 1, 0}, 0.001f));
    EXPECT_TRUE(Near(ground.Position(ball), {3, 1.5f + Radius, 0}, 0.01f));
}

}  // namespace
}  // namespace Corvane::Testing
