/*
 * Checks joints by what bodies do under them: how far each axis lets a body go, how fast a spring
 * swings, and whether a chain of hinged planks holds under load. Single joints are tested without
 * gravity so that only the joint alters the motion. The bridge steps its own world and reports
 * gaps, heights and speeds, which the tests hold against limits in metres and seconds.
 */
#include "Playground.h"

namespace Corvane::Testing {
namespace {

using enum AxisLimit::Kind;

TEST(Joints, EachKindHoldsWhatItShouldAndFreesTheRest)
{
    // How far one second at 1 m/s, or at 1 rad/s, gets the body along, or about, each axis.
    const struct {
        const char* name;
        BodyJoint joint;
        Vector3 travel;
        Vector3 turn;
    } cases[] = {
        {"ball and socket", BodyJoint::BallAndSocket({}, {}), {0, 0, 0}, {1, 1, 1}},
        {"fixed", BodyJoint::Fixed({}, {}), {0, 0, 0}, {0, 0, 0}},
        {"hinge",
         BodyJoint::Hinge(JointFrame::AlongAxis({}, {0, 3, 0}), JointFrame::AlongAxis({}, Axis::Up)),
         {0, 0, 0},
         {0, 1, 0}},
        {"limited hinge", BodyJoint::LimitedHinge({}, {}, -0.2f, 0.5f), {0, 0, 0}, {0.5f, 0, 0}},
        {"limited distance", BodyJoint::LimitedDistance({}, {}, 0, 0.4f), {0.4f, 0.4f, 0.4f}, {1, 1, 1}},
        {"prismatic", BodyJoint::Prismatic({}, {}, -0.1f, 0.6f), {0.6f, 0, 0}, {0, 0, 0}},
        {"locked axes",
         {{}, {}, {{Linear, {false, true, false}}, {Angular, {true, false, true}}}},
         {1, 0, 1},
         {0, 1, 0}},
        {"tube and cone",
         {{}, {}, {{Linear, {true, true, false}, 0, 0.3f}, {Angular, {false, true, true}, 0, 0.7f}}},
         {0.3f, 0.3f, 1},
         {1, 0.7f, 0.7f}},
    };
    // A free axis lets the body get to 1 in the second, a locked one keeps it at 0, and a limited
    // one stops it at its upper bound, such as 0.5 for the limited hinge.
    for (const auto& [name, joint, travel, turn] : cases) {
        for (int axis = 0; axis < 3; ++axis) {
            SCOPED_TRACE(testing::Message() << name << ", axis " << axis);
            Playground ground;
            ground.SwitchGravityOff();
            Vector3 unit;
            unit[axis] = 1;
            // Moves along and turns about the same axis at once, so each run tests one linear and
            // one angular limit.
            const Entity body = ground.AddDynamic(Box({1, 1, 1}), {}, 1, {unit, unit});
            // With no second body named, the joint ties the body to the world.
            ground.entities.Create(JointBodies{body}, joint);
            ground.Step(100);
            EXPECT_TRUE(Near(ground.Position(body), unit * travel, 0.005f));
            // The table is in radians and AngleAxis takes degrees.
            EXPECT_LT(Angle(ground.Rotation(body), AngleAxis(turn[axis] * RadiansToDegrees, unit)), 0.5f);
        }
    }
}

TEST(Joints, ASpringSwingsAtItsFrequency)
{
    Playground ground;
    ground.SwitchGravityOff();
    const Entity body = ground.AddDynamic(Box({1, 1, 1}), {0.5f, 0, 0}, 7);
    // A limit from 0 to 0 with a frequency of 2 and no damping is a spring towards the anchor. The
    // mass of 7 must not change its rhythm.
    ground.entities.Create(JointBodies{body}, BodyJoint{{}, {}, {{Linear, {true, false, false}, 0, 0, 2, 0}}});

    std::vector<int> crossings;
    for (int step = 0; step < 250; ++step) {
        const float before = ground.Position(body).x;
        ground.Step();
        // Counts only the way down through zero, which happens once in a swing: five times in 2.5
        // s at 2 Hz.
        if (before > 0 && ground.Position(body).x <= 0)
            crossings.push_back(step);
    }
    ASSERT_EQ(crossings.size(), 5u);
    // Five crossings span four swings. At 100 steps a second, 200 steps between the first and the
    // last give 400 / 200 = 2 Hz.
    EXPECT_NEAR(400.0f / (crossings.back() - crossings.front()), 2, 0.06f);
}

/// Eight planks hinged end to end, with a hinge to the world at either end, laid in a sag.
struct Bridge {
    static constexpr int PlankCount = 8;
    // The hinge points at the ends of a plank, 0.5 apart. The box itself is 0.48 long, which
    // leaves a small gap between neighbours.
    static constexpr Vector3 Back{0, 0, -0.25f}, Front{0, 0, 0.25f};

    Playground ground;
    std::vector<Entity> planks;
    // Where the next plank begins while the bridge is being laid, and its far end from then on.
    Vector3 end;
    float laidMiddleHeight = 0;

    explicit Bridge(float plankMass, BodyDamping damping = {})
    {
        for (int i = 0; i < PlankCount; ++i) {
            // Tilts from 17.5 degrees down at the first plank to 17.5 up at the last, so the two
            // halves mirror each other.
            const Quaternion sag = AngleAxis(5 * (3.5f - i), Axis::Right);
            const Entity plank = ground.AddDynamic(Box({1.5f, 0.1f, 0.48f}), end + sag * Front, plankMass);
            ground.entities.Edit<LocalTransform>(plank).rotation = sag;
            ground.entities.Set(plank, damping);
            // The first plank has no neighbour, so its joint is to the world and the other anchor
            // is the world point `end`, still the origin.
            ground.entities.Create(JointBodies{plank, i > 0 ? planks.back() : Entity{}},
                                   BodyJoint::Hinge({Back}, {i > 0 ? Front : end}));
            planks.push_back(plank);
            // Goes on from the tilted tip, so the next hinge starts closed.
            end += sag * (Front - Back);
        }
        // Must follow the loop, when `end` is the tip of the last plank.
        ground.entities.Create(JointBodies{planks.back()}, BodyJoint::Hinge({Front}, {end}));
        laidMiddleHeight = MiddleHeight();
    }

    Vector3 At(int plank, Vector3 local) const
    {
        return ground.entities.Get<LocalTransform>(planks[plank]).TransformPoint(local);
    }

    // The hinge between the two middle planks, where the sag is deepest.
    float MiddleHeight() const { return At(PlankCount / 2, Back).y; }

    /// How far apart the hinges that join the planks to each other and to the far end are.
    float WidestGap() const
    {
        float widest = glm::distance(At(PlankCount - 1, Front), end);
        for (int i = 1; i < PlankCount; ++i)
            widest = std::max(widest, glm::distance(At(i - 1, Front), At(i, Back)));
        return widest;
    }

    /// Steps, and returns the widest gap seen.
    float Step(int count)
    {
        float widest = 0;
        for (int step = 0; step < count; ++step) {
            // Measures after each step, so a gap that opens and closes again is seen as well.
            ground.Step();
            widest = std::max(widest, WidestGap());
        }
        return widest;
    }

    float LowestPlank() const
    {
        // Starting from 0 means the result is never above the height of the ends.
        float lowest = 0;
        for (const Entity plank : planks)
            lowest = std::min(lowest, ground.Position(plank).y);
        return lowest;
    }

    float FastestPlank() const
    {
        float fastest = 0;
        for (const Entity plank : planks)
            fastest = std::max(fastest, glm::length(ground.Velocity(plank)));
        return fastest;
    }
};

TEST(Joints, ABridgeOfLightPlanksHoldsAHeavyBall)
{
    Bridge bridge(0.5f);
    // Twenty times the mass of a plank, a hard case for joints that are solved one after another.
    const Entity ball = bridge.ground.AddBall({0, 0.25f, 0.75f}, {}, 10);
    EXPECT_LT(bridge.Step(500), 0.01f);
    EXPECT_GT(bridge.ground.Position(ball).y, -0.2f);
}

TEST(Joints, ABridgeHangsStillAndHoldsTheBallsThatCrossIt)
{
    // A paper ball, and the heaviest that a bridge of planks of mass 1 lets over, at a brisk roll.
    for (const float ballMass : {0.2f, 1.5f}) {
        SCOPED_TRACE(testing::Message() << "ball of mass " << ballMass);
        Bridge bridge(1, {1.5f, 1.5f});
        // Five seconds with nothing on it: the hinges must stay shut, the middle must stay where
        // it was laid and the planks must come to rest before the ball arrives.
        EXPECT_LT(bridge.Step(500), 0.002f);
        EXPECT_NEAR(bridge.MiddleHeight(), bridge.laidMiddleHeight, 0.02f);
        EXPECT_LT(bridge.FastestPlank(), 0.01f);

        const Entity ball = bridge.ground.AddBall({0, 0.4f, 0.3f}, {{0, 0, 3}, {}}, ballMass);
        float widest = 0;
        float leastClearance = 1;  // Of the ball's centre above the lowest plank's, while it is over the bridge.
        for (int step = 0; step < 300; ++step) {
            // One step at a time, so the ball's height can be compared with the planks after each.
            widest = std::max(widest, bridge.Step(1));
            const Vector3 at = bridge.ground.Position(ball);
            if (at.z > 0 && at.z < bridge.end.z)
                leastClearance = std::min(leastClearance, at.y - bridge.LowestPlank());
        }
        EXPECT_LT(widest, 0.005f);
        // A centre less than one Radius above the lowest plank would mean that the ball had sunk
        // in or slipped through.
        EXPECT_GT(leastClearance, Radius);
    }
}

TEST(Joints, FollowTheirComponentsAndEndWithEitherBody)
{
    Playground ground;
    const Entity post = ground.AddStatic(Box({1, 1, 1}));
    // Placed in the middle of the post, so without the joint the two would touch. Joined bodies
    // must not collide.
    const Entity ball = ground.AddBall({});
    const Entity joint = ground.entities.Create(JointBodies{ball, post}, BodyJoint::BallAndSocket({}, {}));
    ground.Step(20);
    EXPECT_TRUE(ground.Contacts(ball).empty());

    // Lets the anchors drift up to 2 apart, which turns the socket into a rope: the ball falls and
    // hangs 2 below the post.
    ground.entities.Edit<BodyJoint>(joint).limits[0].max = 2;
    ground.Step(100);
    EXPECT_TRUE(Near(ground.Position(ball), {0, -2, 0}, 0.005f));

    ground.entities.Destroy(post);
    ground.Step(100);
    // Speed g after one second means free fall from rest, so the joint went with the post.
    EXPECT_NEAR(ground.Velocity(ball).y, -Gravity, 0.01f);
}

}  // namespace
}  // namespace Corvane::Testing
