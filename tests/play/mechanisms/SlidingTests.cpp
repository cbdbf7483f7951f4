// Boxes slide along a road of many pieces as they do along one: on the road, not in it, without a hop at the seams and
// as far; and a blow to a pair of them throws neither up.
#include "engine/dynamics/BodyMotion.h"
#include "engine/entities/DefaultWorld.h"
#include "engine/scene/Scenes.h"
#include "gameplay/ball/PlayerSpawner.h"
#include "level/components/PhysicsObject.h"
#include "level/items/Item.h"
#include "play/mechanisms/Course.h"

#include <algorithm>
#include <optional>
#include <span>
#include <vector>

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
    float travelled = 0;  ///< Metres along the lane, from where it stood.

    friend std::ostream& operator<<(std::ostream& out, const Lane& lane)
    {
        return out << fmt::format("{} {} at {} m/s on {} sloping {} degrees", lane.load.mechanism,
                                  lane.motion.isHeld ? "held" : "launched", lane.motion.speed,
                                  lane.isControl ? "one piece" : fmt::format("pieces of {} m", lane.road.pieceLength),
                                  lane.road.slopeDegrees);
    }
};

/// Lanes of road side by side, beside the start, played all at once at a step a frame.
class Lanes : public Play {
protected:
    static constexpr float LaneLength = 30;

    /// A lane of `load`, what stands on it (each part followed by a comma), then road pieces of these lengths.
    static std::string LaneText(std::size_t index, float slopeDegrees, std::string load, std::span<const float> lengths)
    {
        for (std::size_t piece = 0; piece < lengths.size(); ++piece)
            load += fmt::format(
                R"({}{{ "template": "Templates/Roads/Road", "follows": true, "with": {{ "length": {}, "width": 3 }} }})",
                piece > 0 ? ", " : "", lengths[piece]);
        return fmt::format(R"(, {{ "name": "Lane{}", "position": [{}, 0, 0], "rotation": [{}, 0, 0],
                                  "children": [ {} ] }})",
                           index, 10 + 6 * index, slopeDegrees, load);
    }

    /// Plays level 1 as these lanes, with the stone ball, a goal out of the way, and a fall below them all.
    void PlayLanes(std::string_view lanes)
    {
        content.Write("Scenes/4_Level01.json", fmt::format(R"({{ "objects": [
            {{ "name": "Settings", "behaviours": {{ "LevelInfoOverride": {{ "initialBallType": "StoneBall" }} }} }},
            {{ "template": "Templates/Course/DeathArea", "position": [0, -10, 0] }},
            {{ "template": "Templates/Course/Start" }},
            {{ "template": "Templates/Course/Goal", "follows": false, "position": [0, 0, -40] }} {} ] }})",
                                                           lanes));
        Launch({.level = 1}, 100);
        Do("until state EnableTimer");
    }

    static SceneObject& LaneObject(std::size_t index)
    {
        return Require(Scenes::FindObject(fmt::format("Lane{}", index)));
    }
};

/// Lays the lanes side by side, beside the start, and plays them all at once at a step a frame.
class Sliding : public Lanes {
protected:
    static constexpr float Start = 1.5f;  ///< Where the box stands, along its lane.

    std::vector<Lane> lanes;

    void Lay()
    {
        std::string objects;
        for (std::size_t i = 0; i < lanes.size(); ++i) {
            const Lane& lane = lanes[i];
            const std::vector<float> lengths =
                lane.isControl
                    ? std::vector{LaneLength}
                    : std::vector(static_cast<std::size_t>(LaneLength / lane.road.pieceLength), lane.road.pieceLength);
            objects += LaneText(
                i, lane.road.slopeDegrees,
                fmt::format(
                    R"({{ "template": "Templates/Mechanisms/{}", "follows": false, "position": [0, 0, {}]{} }}, )",
                    lane.load.mechanism, Start, lane.load.members),
                lengths);
        }
        PlayLanes(objects);

        for (std::size_t i = 0; i < lanes.size(); ++i) {
            SceneObject& lane = LaneObject(i);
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
                lane.travelled = offset.z - Start;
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

TEST_F(Sliding, SeamsTakeNoMoreOfASlideThanTheRoadBetweenThem)
{
    // A TNT box brakes with a grip that nearly tips it, and its slide differs as much from one lane to the next on one
    // piece; a crate's does not.
    constexpr float MostShortening = 0.02f;  // Of the slide on one piece.
    for (const Road road : {Road{1}, Road{3}})
        for (const bool isControl : {false, true})
            lanes.push_back({{"Crate", ""}, road, {false, 5}, isControl});
    Lay();
    Run();

    for (std::size_t i = 0; i < lanes.size(); i += 2) {
        const Lane& lane = lanes[i];
        const Lane& control = lanes[i + 1];
        EXPECT_TRUE(lane.isDone && control.isDone) << lane << " is still on its way";
        EXPECT_GE(lane.travelled, control.travelled * (1 - MostShortening))
            << lane << " slid " << lane.travelled << " m; on one piece " << control.travelled << " m";
    }
}

/// Two crates that touch, one behind the other on a lane, and the stone ball rolled into the first.
struct Pair {
    float speed;                ///< Metres per second, of the ball as it meets the first crate.
    std::optional<float> seam;  ///< From the middle of the first crate toward the second; none on one piece.
    Pose pose;
    Entity crates[2];
    float restHeights[2] = {};
    Straying straying[2];
    bool isLost = false;

    friend std::ostream& operator<<(std::ostream& out, const Pair& pair)
    {
        return out << fmt::format("crates hit at {} m/s, {}", pair.speed,
                                  pair.seam ? fmt::format("the seam {} m from the middle of the first", *pair.seam)
                                            : "on one piece");
    }
};

/// Lays one lane a pair, and rolls the player's ball down each lane in turn.
class Blows : public Lanes {
protected:
    static constexpr float PieceLength = 3;
    static constexpr float CrateSize = 0.8f;
    static constexpr float First = 4;  ///< Where the first crate stands, along its lane.
    static constexpr float RunUp = 1.5f;
    static constexpr float BallRadius = 0.375f;
    static constexpr int WatchedSteps = 300;  ///< After the blow.

    std::vector<Pair> pairs;

    void Lay()
    {
        std::string objects;
        for (std::size_t i = 0; i < pairs.size(); ++i) {
            std::string children;
            for (const float z : {First, First + CrateSize})
                children += fmt::format(
                    R"({{ "template": "Templates/Mechanisms/Crate", "follows": false, "position": [0, 0, {}] }}, )", z);
            std::vector<float> lengths{LaneLength};
            if (const std::optional<float> seam = pairs[i].seam) {
                lengths = {First + *seam};
                while (lengths.size() * PieceLength < LaneLength)
                    lengths.push_back(PieceLength);
            }
            objects += LaneText(i, 0, children, lengths);
        }
        PlayLanes(objects);

        for (std::size_t i = 0; i < pairs.size(); ++i) {
            SceneObject& lane = LaneObject(i);
            pairs[i].pose = lane.transform.WorldPose();
            int crate = 0;
            for (SceneObject* child : lane.Children())
                if (SceneObject* box = child->FindChild("Box"); box && crate < 2)
                    pairs[i].crates[crate++] = Require(box->Get<Item>().GetItemComponent<PhysicsObject>()).entity;
        }
    }

    void Run()
    {
        auto& entities = DefaultWorld::Entities();
        driver->RunFrames(100);
        for (Pair& pair : pairs)
            for (int i = 0; i < 2; ++i)
                pair.restHeights[i] = (Inverse(pair.pose) * entities.Get<LocalTransform>(pair.crates[i]).position).y;

        const Entity ball = PlayerSpawner::Instance()->currentPlayerBall->Body();
        for (Pair& pair : pairs) {
            const Vector3 forward = pair.pose.rotation * Axis::Forward;
            const Vector3 start(0, BallRadius, First - CrateSize / 2 - BallRadius - RunUp);
            entities.Edit<LocalTransform>(ball).position = pair.pose * start;
            // Rolling, not sliding: the spin carries the ball on after the blow as a run-up would.
            const Vector3 spin = pair.pose.rotation * Axis::Right * (pair.speed / BallRadius);
            for (int step = 0; step < 200; ++step) {
                const LocalTransform& placed = entities.Get<LocalTransform>(ball);
                if ((Inverse(pair.pose) * placed.position).z + BallRadius >= First - CrateSize / 2)
                    break;
                entities.Set(ball, BodyVelocity{forward * pair.speed, Inverse(placed.rotation) * spin});
                driver->RunFrames(1);
            }
            for (int step = 0; step < WatchedSteps; ++step) {
                driver->RunFrames(1);
                for (int i = 0; i < 2; ++i) {
                    const LocalTransform* placed = entities.Find<LocalTransform>(pair.crates[i]);
                    if (!placed) {
                        pair.isLost = true;
                        continue;
                    }
                    const Vector3 offset = Inverse(pair.pose) * placed->position;
                    pair.straying[i].Add(offset.y - pair.restHeights[i], placed->rotation,
                                         pair.pose.rotation * Axis::Up);
                }
            }
        }
    }
};

TEST_F(Blows, CratesHitOverASeamRiseAndTipNoMoreThanOnOnePiece)
{
    // Beside one piece: a seam under the middle of the first crate, where the two meet, and under the middle of the
    // second.
    const std::optional<float> seams[] = {std::nullopt, 0.0f, CrateSize / 2, CrateSize};
    for (const float speed : {4.0f, 8.0f})
        for (const std::optional<float> seam : seams)
            pairs.push_back({speed, seam});
    Lay();
    Run();

    for (std::size_t i = 0; i < pairs.size(); i += std::size(seams)) {
        const Pair& control = pairs[i];
        for (std::size_t j = i; j < i + std::size(seams); ++j) {
            const Pair& pair = pairs[j];
            EXPECT_FALSE(pair.isLost) << pair << ": a crate fell off the road";
            for (int crate = 0; crate < 2; ++crate) {
                const Straying& straying = pair.straying[crate];
                const Straying& alone = control.straying[crate];
                EXPECT_LE(straying.rise, alone.rise + MostRising)
                    << pair << ": crate " << crate + 1 << " " << straying << "; on one piece " << alone;
                EXPECT_LE(straying.tipDegrees, alone.tipDegrees + 1)
                    << pair << ": crate " << crate + 1 << " " << straying << "; on one piece " << alone;
            }
        }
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
