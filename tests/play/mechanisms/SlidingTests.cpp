// Boxes slide along a road of many pieces as they do along one: on the road, not in it, and without a hop at the seams.
#include "engine/dynamics/BodyMotion.h"
#include "engine/entities/DefaultWorld.h"
#include "engine/scene/Scenes.h"
#include "level/components/PhysicsObject.h"
#include "level/items/Item.h"
#include "play/mechanisms/Course.h"

#include <algorithm>

namespace Corvane::Tumbra2 {
namespace {

constexpr float MostSinking = 0.005f;
constexpr float MostRising = 0.005f;

/// How far a box strays from the way it lay at rest on its road.
struct Straying {
    float sink = 0;
    float rise = 0;
    float tipDegrees = 0;

    void Add(float height, Quaternion rotation, Vector3 up)
    {
        sink = std::max(sink, -height);
        rise = std::max(rise, height);
        const float cosine = std::clamp(glm::dot(rotation * Axis::Up, up), -1.0f, 1.0f);
        tipDegrees = std::max(tipDegrees, std::acos(cosine) / DegreesToRadians);
    }

    friend std::ostream& operator<<(std::ostream& out, const Straying& straying)
    {
        return out << fmt::format("sank {:.1f} mm, rose {:.1f} mm, tipped {:.2f} degrees", straying.sink * 1000,
                                  straying.rise * 1000, straying.tipDegrees);
    }
};

struct Load {
    const char* mechanism;
    const char* members;  ///< What keeps it whole when it knocks against the road.
};

struct Road {
    float pieceLength;
    float slopeDegrees = 0;
};

struct Motion {
    bool isHeld;  ///< Or else launched and left to slide.
    float speed;
};

/// A box on a straight lane of road, sent along it.
struct Lane {
    Load load;
    Road road;
    Motion motion;
    bool isControl;  ///< Of a single piece.
    Entity body;
    Pose pose;
    float restHeight = 0;
    bool isDone = false;
    bool isLost = false;  ///< It left the road, and the fall took it.
    Straying straying;

    friend std::ostream& operator<<(std::ostream& out, const Lane& lane)
    {
        return out << fmt::format("{} {} at {} m/s on {} sloping {} degrees", lane.load.mechanism,
                                  lane.motion.isHeld ? "held" : "launched", lane.motion.speed,
                                  lane.isControl ? "one piece" : fmt::format("pieces of {} m", lane.road.pieceLength),
                                  lane.road.slopeDegrees);
    }
};

/// Lays the lanes side by side, beside the start, and plays them all at once at a step a frame.
class Sliding : public Play {
protected:
    static constexpr float LaneLength = 30;
    static constexpr float Start = 1.5f;  ///< Where the box stands, along its lane.

    std::vector<Lane> lanes;

    void Lay()
    {
        std::string objects;
        for (std::size_t i = 0; i < lanes.size(); ++i) {
            const Lane& lane = lanes[i];
            const int count = lane.isControl ? 1 : static_cast<int>(LaneLength / lane.road.pieceLength);
            std::string children = fmt::format(
                R"({{ "template": "Templates/Mechanisms/{}", "follows": false, "position": [0, 0, {}]{} }})",
                lane.load.mechanism, Start, lane.load.members);
            for (int piece = 0; piece < count; ++piece)
                children += fmt::format(
                    R"(, {{ "template": "Templates/Roads/Road", "follows": true, "with": {{ "length": {}, "width": 3 }} }})",
                    lane.isControl ? LaneLength : lane.road.pieceLength);
            objects += fmt::format(R"(, {{ "name": "Lane{}", "position": [{}, 0, 0], "rotation": [{}, 0, 0],
                                          "children": [ {} ] }})",
                                   i, 10 + 6 * i, lane.road.slopeDegrees, children);
        }
        content.Write("Scenes/4_Level01.json", fmt::format(R"({{ "objects": [
            {{ "name": "Settings", "behaviours": {{ "LevelInfoOverride": {{ "initialBallType": "StoneBall" }} }} }},
            {{ "template": "Templates/Course/DeathArea", "position": [0, -10, 0] }},
            {{ "template": "Templates/Course/Start" }},
            {{ "template": "Templates/Course/Goal", "follows": false, "position": [0, 0, -40] }} {} ] }})",
                                                           objects));
        Launch({.level = 1}, 100);
        Do("until state EnableTimer");

        for (std::size_t i = 0; i < lanes.size(); ++i) {
            SceneObject& lane = Require(Scenes::FindObject(fmt::format("Lane{}", i)));
            SceneObject& box = Require(lane.FindChild(fmt::format("{}/Box", lanes[i].load.mechanism)));
            lanes[i].body = Require(box.Get<Item>().GetItemComponent<PhysicsObject>()).entity;
            lanes[i].pose = lane.transform.WorldPose();
        }
    }

    void Run()
    {
        auto& entities = DefaultWorld::Entities();
        driver->RunFrames(100);
        for (Lane& lane : lanes) {
            const Vector3 offset = Inverse(lane.pose) * entities.Get<LocalTransform>(lane.body).position;
            lane.restHeight = offset.y;
            entities.Edit<BodyVelocity>(lane.body).linear = lane.pose.rotation * Axis::Forward * lane.motion.speed;
        }
        for (int frame = 0; frame < 2000 && !std::ranges::all_of(lanes, &Lane::isDone); ++frame) {
            driver->RunFrames(1);
            for (Lane& lane : lanes) {
                if (lane.isDone)
                    continue;
                const LocalTransform* placed = entities.Find<LocalTransform>(lane.body);
                if (!placed) {
                    lane.isDone = lane.isLost = true;
                    continue;
                }
                const Vector3 offset = Inverse(lane.pose) * placed->position;
                // Before it leaves the road, or once it has come to rest.
                const Vector3 velocity = entities.Get<BodyVelocity>(lane.body).linear;
                lane.isDone = offset.z > LaneLength - 1 || (!lane.motion.isHeld && glm::length(velocity) < 0.01f);
                lane.straying.Add(offset.y - lane.restHeight, placed->rotation, lane.pose.rotation * Axis::Up);
                if (lane.motion.isHeld) {
                    Vector3& velocity = entities.Edit<BodyVelocity>(lane.body).linear;
                    const Vector3 along = Inverse(lane.pose.rotation) * velocity;
                    velocity = lane.pose.rotation * Vector3(along.x, along.y, lane.motion.speed);
                }
            }
        }
    }
};

TEST_F(Sliding, ABoxKeepsToTheRoadAndUprightAcrossSeamsAsOnOnePiece)
{
    const Load loads[] = {{"Crate", ""}, {"Tnt", R"(, "with": { "threshold": 1000 })"}};
    const Road roads[] = {{1}, {3}, {3, 5}};
    const Motion motions[] = {{false, 2}, {false, 4}, {false, 8}, {true, 2}, {true, 4}, {true, 8}};
    for (const Load& load : loads)
        for (const Road& road : roads)
            for (const Motion& motion : motions)
                for (const bool isControl : {false, true})
                    lanes.push_back({load, road, motion, isControl});
    Lay();
    Run();

    for (std::size_t i = 0; i < lanes.size(); i += 2) {
        const Lane& lane = lanes[i];
        const Lane& control = lanes[i + 1];
        for (const Lane* each : {&lane, &control}) {
            EXPECT_TRUE(each->isDone) << *each << " is still on its way";
            EXPECT_FALSE(each->isLost) << *each << " fell off the road";
            EXPECT_LE(each->straying.sink, MostSinking) << *each << ": " << each->straying;
            EXPECT_LE(each->straying.rise, MostRising) << *each << ": " << each->straying;
        }
        EXPECT_LE(lane.straying.tipDegrees, control.straying.tipDegrees + 2)
            << lane << ": " << lane.straying << "; on one piece " << control.straying;
    }
}

using Pushing = Course;

TEST_F(Pushing, TheBallPushesACrateAlongARoadOfPiecesWithoutSinkingOrTippingIt)
{
    std::vector<Piece> pieces{{"Crate", R"("position": [0, 0, 1.5])"}};
    for (int i = 0; i < 10; ++i)
        pieces.push_back({"Roads/Road", R"("with": { "length": 3, "width": 3 })"});
    Begin("Stone", pieces);

    const float rest = PositionOf("Crate/Box").y;
    Straying straying;
    Hold(
        "Up",
        [&] {
            straying.Add(PositionOf("Crate/Box").y - rest, Find("Crate/Box").transform.Rotation(), Axis::Up);
            return PositionOf("Crate/Box").z > 25;
        },
        20);
    EXPECT_GT(PositionOf("Crate/Box").z, 25);
    EXPECT_LE(straying.sink, MostSinking) << straying;
    EXPECT_LE(straying.tipDegrees, 2.5f) << straying;
}

}  // namespace
}  // namespace Corvane::Tumbra2
