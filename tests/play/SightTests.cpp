// The pilot plays every built-in level along its routes, and at every step looks from the camera to the ball through
// what is drawn. A ball hidden for longer than a blink is a ball that the player steers blind.
#include "Passages.h"
#include "engine/render/objects/MeshRenderer.h"
#include "engine/render/objects/SceneCamera.h"
#include "engine/render/visibility/Frustum.h"
#include "engine/scene/Stage.h"
#include "gameplay/ball/BallCarry.h"
#include "gameplay/ball/PlayerBallData.h"
#include "gameplay/camera/CameraController.h"
#include "gameplay/camera/FourDirectionalCamera.h"
#include "gameplay/mechanisms/course/CameraOffsetTrigger.h"
#include "gameplay/mechanisms/course/CheckPoint.h"
#include "level/components/Trigger.h"
#include "level/items/Item.h"
#include "roads/RoadGenerator.h"
#include "roads/algorithms/RoadGeneratorAlgorithmCorner.h"
#include "roads/algorithms/RoadGeneratorAlgorithmRoad.h"

#include <glm/gtc/constants.hpp>
#include <glm/matrix.hpp>
#include <gmock/gmock.h>

#include <functional>
#include <unordered_map>

namespace Corvane::Tumbra2 {
namespace {

// A blink is a tenth of a second at its shortest, and for that long the eye keeps the ball's path; beyond it the player
// steers blind. That is six frames at 60 a second, three at 30. A small ball is behind a low gate's bar for less.
constexpr int MostHiddenSteps = 10;  // At 100 steps a second.

// The ball's disc as the camera sees it, in rings of points that each stand for an equal share of its area: the centre,
// 8 about the middle and 16 near the rim. Each ring lies midway through its share of the area, and the rings are turned
// half a step apart so that no bar lines up with a spoke.
struct Ring {
    int points;
    float out;  ///< Of the ball's radius.
};
const Ring Rings[] = {{1, 0}, {8, std::sqrt(5 / 25.0f)}, {16, std::sqrt(17 / 25.0f)}};
constexpr int DiscPoints = 1 + 8 + 16;
// A fifth of the disc, seen between bars or over a rim, is plainly the ball; less is a glint that the eye loses.
constexpr int LeastSeenPoints = DiscPoints / 5;

const PropertyId TwoSided("_TwoSided");

/// Whether the segment from `from` to `to` passes through the box.
bool Crosses(Vector3 from, Vector3 to, const Bounds& box)
{
    float enter = 0, leave = 1;
    for (int axis = 0; axis < 3; ++axis) {
        const float along = to[axis] - from[axis];
        if (std::abs(along) < 1e-9f) {
            if (from[axis] < box.min[axis] || from[axis] > box.max[axis])
                return false;
            continue;
        }
        float near = (box.min[axis] - from[axis]) / along, far = (box.max[axis] - from[axis]) / along;
        if (near > far)
            std::swap(near, far);
        enter = std::max(enter, near);
        leave = std::min(leave, far);
        if (enter > leave)
            return false;
    }
    return true;
}

/// Whether the segment passes through the triangle's drawn side (either side when `bothSides`).
bool Pierces(Vector3 from, Vector3 to, Vector3 a, Vector3 b, Vector3 c, bool bothSides, bool isMirrored)
{
    const Vector3 direction = to - from;
    const Vector3 ab = b - a, ac = c - a;
    const Vector3 normal = glm::cross(ab, ac);
    const float facing = glm::dot(normal, direction) * (isMirrored ? -1.0f : 1.0f);
    if (facing == 0 || (!bothSides && facing > 0))
        return false;
    // Möller and Trumbore.
    const Vector3 p = glm::cross(direction, ac);
    const float determinant = glm::dot(ab, p);
    const Vector3 s = from - a;
    const float u = glm::dot(s, p) / determinant;
    if (u < 0 || u > 1)
        return false;
    const Vector3 q = glm::cross(s, ab);
    const float v = glm::dot(direction, q) / determinant;
    if (v < 0 || u + v > 1)
        return false;
    const float t = glm::dot(ac, q) / determinant;
    return t > 0 && t < 1;
}

/// Looks along segments through the opaque meshes that the camera draws, as the scene pass chooses them.
class Sight {
public:
    Sight(const SceneCamera& camera, const SceneObject& ball) : _camera(camera), _ball(ball)
    {
        for (const MeshRenderer* renderer : MeshRenderer::All())
            if (IsDrawn(*renderer)) {
                const Matrix4& matrix = renderer->GetTransform().WorldMatrix();
                _drawn.push_back({renderer, matrix, LocalBounds(*renderer->mesh).Transformed(matrix)});
            }
    }

    bool IsBlocked(Vector3 from, Vector3 to) const
    {
        for (const Drawn& drawn : _drawn)
            if (Crosses(from, to, drawn.bounds) && IsBlockedBy(drawn, from, to))
                return true;
        return false;
    }

private:
    struct Drawn {
        const MeshRenderer* renderer;
        Matrix4 matrix;
        Bounds bounds;
    };

    bool IsDrawn(const MeshRenderer& renderer) const
    {
        if (!renderer.mesh || renderer.isOutOfDetailRange || renderer.shadows == ShadowCasting::ShadowsOnly ||
            !(_camera.cullingMask >> (renderer.Object().layer & 31) & 1))
            return false;
        for (const SceneObject* object = &renderer.Object(); object; object = object->Parent())
            if (object == &_ball)
                return false;
        return true;
    }

    static bool IsBlockedBy(const Drawn& drawn, Vector3 from, Vector3 to)
    {
        const Matrix4 toLocal = glm::inverse(drawn.matrix);
        const Vector3 localFrom = toLocal * Vector4(from, 1), localTo = toLocal * Vector4(to, 1);
        const bool isMirrored = glm::determinant(glm::mat3(drawn.matrix)) < 0;
        const Mesh& mesh = *drawn.renderer->mesh;
        const MaterialList& materials = drawn.renderer->materials;
        const int slots = std::min(static_cast<int>(mesh.subMeshes.size()), static_cast<int>(materials.size()));
        for (int slot = 0; slot < slots; ++slot) {
            const Material* material = materials[slot].get();
            if (material && material->IsTransparent())  // Glass, water and fading pillars are seen through.
                continue;
            const bool bothSides = material && material->GetFloat(TwoSided) != 0;
            const std::vector<int>& indices = mesh.subMeshes[slot];
            for (std::size_t i = 0; i + 2 < indices.size(); i += 3)
                if (Pierces(localFrom, localTo, mesh.vertices[indices[i]], mesh.vertices[indices[i + 1]],
                            mesh.vertices[indices[i + 2]], bothSides, isMirrored))
                    return true;
        }
        return false;
    }

    /// Kept from step to step, as a course has thousands of meshes. A mesh that is gone, or changed, is measured anew.
    static const Bounds& LocalBounds(const Mesh& mesh)
    {
        struct Known {
            std::weak_ptr<std::uint64_t> revision;
            std::uint64_t seen = 0;
            std::size_t vertexCount = 0;
            Bounds bounds;
        };
        static std::unordered_map<const Mesh*, Known> known;
        Known& entry = known[&mesh];
        const std::shared_ptr<std::uint64_t>& revision = mesh.stamp.Revision();
        if (entry.revision.lock() != revision || entry.seen != *revision || entry.vertexCount != mesh.vertices.size())
            entry = {revision, *revision, mesh.vertices.size(), mesh.ComputeBounds()};
        return entry.bounds;
    }

    const SceneCamera& _camera;
    const SceneObject& _ball;
    std::vector<Drawn> _drawn;
};

/// The stretches of play for which the ball was out of sight for longer than a blink.
struct Blindness {
    struct Stretch {
        int steps = 0;
        int beganCs = 0;  ///< Of the level's time.
        Vector3 place;
        std::string on;  ///< The road, where one is being walked.
    };
    std::vector<Stretch> tooLong;
    Stretch now;
    int longestSteps = 0;

    void Note(bool isHidden, std::string_view on = {})
    {
        if (!isHidden) {
            longestSteps = std::max(longestSteps, now.steps);
            if (now.steps > MostHiddenSteps)
                tooLong.push_back(now);
            now = {};
            return;
        }
        if (now.steps++ == 0)
            now = {1, LevelManager::Instance()->levelTimeCs,
                   PlayerSpawner::Instance()->currentPlayerBall->GetTransform().Position(), std::string(on)};
    }
};

std::ostream& operator<<(std::ostream& out, const Blindness::Stretch& stretch)
{
    out << stretch.steps << " steps from " << stretch.beganCs / 100.0 << " s, at (" << stretch.place.x << ", "
        << stretch.place.y << ", " << stretch.place.z << ")";
    return stretch.on.empty() ? out : out << " on " << stretch.on;
}

/// Notes at every step of play whether the camera sees the ball.
class SightWatch : public PassagePlay {
protected:
    void Watch()
    {
        // A death ends a stretch: the next life begins in sight of the camera.
        Stage::Current().onLateUpdate.Add(&log, [this] { blindness.Note(Running().IsPlaying() && !IsBallSeen()); });
    }

    void ExpectNoBlindness()
    {
        blindness.Note(false);
        RecordProperty("longestHiddenSteps", blindness.longestSteps);
        EXPECT_THAT(blindness.tooLong, testing::IsEmpty());
    }

    Blindness blindness;

    /// The camera sees at least a fifth of the ball's disc, through what is drawn. Each point of the disc is looked at
    /// on the ball's near side, which is what is drawn there: what cuts through the ball behind it hides nothing.
    static bool IsBallSeen()
    {
        const SceneCamera& camera = *Camera::CameraController::Instance()->cam;
        const Vector3 eye = camera.GetTransform().Position();
        const Vector3 centre = Position();
        const float radius = PlayerBallData::Radius * Ball().Scale();
        const Vector3 toEye = glm::normalize(eye - centre);
        const Vector3 across = glm::normalize(glm::cross(camera.GetTransform().Up(), toEye));
        const Vector3 up = glm::cross(toEye, across);
        const Frustum frustum(camera.WorldToClip());
        const Sight sight(camera, Ball().Object());
        int seen = 0, turn = 0;
        for (const Ring& ring : Rings) {
            const float out = ring.out * radius;
            for (int i = 0; i < ring.points; ++i) {
                const float angle = 2 * glm::pi<float>() * (i + 0.5f * turn) / ring.points;
                const Vector3 offset = (across * std::cos(angle) + up * std::sin(angle)) * out;
                const Vector3 point = centre + offset + toEye * std::sqrt(radius * radius - out * out);
                const Vector3 from = eye + glm::normalize(point - eye) * camera.nearClip;
                seen += frustum.Touches(point, 0) && !sight.IsBlocked(from, point);
            }
            turn ^= 1;
        }
        return seen >= LeastSeenPoints;
    }
};

class SightPlay : public SightWatch, public testing::WithParamInterface<std::tuple<int, std::string_view>> {};

TEST_P(SightPlay, TheBallIsNeverHiddenForLongerThanABlink)
{
    const auto [level, route] = GetParam();
    Enter(level, {.seed = 5});
    Watch();
    Do(fmt::format("pilot Level{:02}{}", level, route));
    EXPECT_EQ(Running().levelStateType, LevelStateType::LevelEnd) << Do("state").Text();
    ExpectNoBlindness();
}

INSTANTIATE_TEST_SUITE_P(Each, SightPlay, testing::Combine(testing::Range(1, 11), testing::Values("", "Stars")),
                         [](const auto& info) {
                             return fmt::format("Level{:02}{}", std::get<0>(info.param), std::get<1>(info.param));
                         });

// The places that one kind of ball alone gets through have routes of their own.
class SightOfAPassage : public SightWatch, public testing::WithParamInterface<Passage> {};

TEST_P(SightOfAPassage, KeepsTheBallThatGetsThroughInSight)
{
    const Passage& passage = GetParam();
    Enter(passage.level, {.seed = 5});
    Watch();
    EXPECT_TRUE(Passes(passage, passage.ball, "Places/" + ShortName(passage.ball)));
    ExpectNoBlindness();
}

INSTANTIATE_TEST_SUITE_P(Each, SightOfAPassage, testing::ValuesIn(Passages),
                         [](const testing::TestParamInfo<Passage>& info) { return std::string(info.param.ball); });

// Routes keep to the lines that the pilot takes. A player rolls wherever the roads go, and turns the view to look
// along them, so every road of a level is walked too: the ball is carried along the middle of each piece, at a steady
// speed, and the camera follows it as it follows a rolling ball, zones and all.

/// Where the ball's centre passes, over the middle of a piece: the sampled path of one that has a length, else the
/// middle of the square.
std::vector<Vector3> BallLine(Item& item)
{
    const SceneObject& piece = item.Object();
    RoadGeneratorAlgorithmBase& kind = item.GetItemComponent<RoadGenerator>()->data.Selected();
    // The piece's object lies below the surface by as much as its parent, which lies on it, lies above.
    const float surface = -piece.transform.LocalPosition().y;
    const float above = PlayerBallData::Radius;
    if (auto* corner = dynamic_cast<RoadGeneratorAlgorithmCorner*>(&kind))
        return {piece.transform.TransformPoint({0, surface - corner->concave + above, 0})};
    auto& path = dynamic_cast<PathAlgorithm&>(kind);
    LengthAlgorithmClassic section;
    if (auto* road = dynamic_cast<RoadGeneratorAlgorithmRoad*>(&kind))
        section = {.concave = road->concave, .endConcave = road->endConcave};
    std::vector<Vector3> line;
    for (const SegmentsInfo::Point& point : path.SamplePath(item, section).points)
        line.push_back(piece.transform.TransformPoint(point.position +
                                                      point.rotation * Vector3(0, surface - point.concave + above, 0)));
    return line;
}

/// One stretch of road that a player rolls along without a break: the pieces that follow each other in the level's
/// file, where each begins within a hop of the end of the one before. What lies between them, a bridge, a seesaw or a
/// ferry's crossing, is crossed straight but not watched: the routes go over it as it moves.
struct Way {
    struct Point {
        Vector3 centre;
        std::shared_ptr<const std::string> piece;  ///< Its path, which outlives a piece that breaks.
        bool isAcrossAHop = false;                 ///< The way here from the point before.
    };
    std::vector<Point> points;
};

/// How a player holds the view: turned along the road once it has turned well away, or one turn late, still along
/// the road before.
enum class Turning { AtOnce, OneLate };

/// Carries the ball along the roads, as a player rolls it.
class RoadWalking : public SightWatch {
protected:
    static constexpr float LongestHop = 12;     // Metres. A bridge is shorter, a ferry's crossing longer.
    static constexpr float ShortestHop = 2.5f;  // From the middle of a square to its edge is less.
    static constexpr int SettleSteps = 300;     // The camera comes to rest behind a ball that waits.
    static constexpr float TurnsBeyond = 60;    // Degrees between the road and the view.

    /// Every road piece of the level, but the goal's, which would end it.
    static std::vector<Way> Ways()
    {
        std::vector<Way> ways;
        Vector3 last(std::numeric_limits<float>::infinity());
        for (Item* item : Scenes::FindAll<Item>()) {
            if (!item->GetItemComponent<RoadGenerator>() || IsGoal(*item))
                continue;
            const std::vector<Vector3> line = BallLine(*item);
            const float hop = glm::distance(line.front(), last);
            if (ways.empty() || hop > LongestHop)
                ways.emplace_back();
            const auto piece = std::make_shared<const std::string>(Require(item->Object().Parent()).Path());
            for (std::size_t i = 0; i < line.size(); ++i)
                ways.back().points.push_back({line[i], piece, i == 0 && hop > ShortestHop});
            last = line.back();
        }
        return ways;
    }

    /// From the start of the road, with the camera at rest behind the ball and turned along the road.
    void Walk(const Way& way, float speed, Turning turning)
    {
        Camera::CameraController& rig = *Camera::CameraController::Instance();
        const std::vector<Way::Point>& points = way.points;
        if (points.size() < 2)
            return;  // A lone square, reached by a jump, has no road to walk.
        BallCarry carry(Ball());
        carry.PlaceAt(points.front().centre);
        rig.cameraTarget->ForceUpdateTrans({points.front().centre, {}}, true);
        View().ForceSetCameraDirection(Along(Heading(points, 1)));
        Steps(SettleSteps);
        Roll(carry, way, 0, speed, turning);
    }

    /// From the start of the road, as the next life begins there after a fall: the game ends the life and brings the
    /// ball back facing along the road, and the walk sets off at once, with the camera where the new life leaves it.
    void WalkAfterADeath(const Way& way, float speed)
    {
        const std::vector<Way::Point>& points = way.points;
        if (points.size() < 2)
            return;
        Respawn([&] { Running().OnCheckPointActivated(points.front().centre + BornAbove, Yaw(Heading(points, 1))); });
        BallCarry carry(Ball());
        carry.PlaceAt(points.front().centre);
        Roll(carry, way, 0, speed, Turning::AtOnce);
    }

    /// Ends the life and waits for the next, which begins where `makeRebirthPoint` has put it.
    void Respawn(const std::function<void()>& makeRebirthPoint)
    {
        if (!Running().IsPlaying())
            Do("until state EnableTimer");
        makeRebirthPoint();
        Running().CallDeath();
        Do("until state EnableTimer");
        BallCarry::isSwitching = true;  // A new life clears it.
    }

    /// Carries the ball on from that point to the end of the road, turning the view as a player does.
    void Roll(BallCarry& carry, const Way& way, std::size_t from, float speed, Turning turning)
    {
        using Camera::CameraDirection;
        Camera::FourDirectionalCamera& camera = View();
        const std::vector<Way::Point>& points = way.points;
        CameraDirection along = camera.cameraDirection;
        CameraDirection before = along;

        float on = 0;
        for (std::size_t next = from + 1; next < points.size() && carry.HasBall();) {
            on += speed * Time::FixedDeltaTime;
            float length = glm::distance(points[next - 1].centre, points[next].centre);
            for (; on > length && next + 1 < points.size(); ++next) {
                on -= length;
                length = glm::distance(points[next + 1].centre, points[next].centre);
            }
            if (on > length)
                break;
            const float off =
                std::remainder(Yaw(Heading(points, next)) - Camera::GetCameraAngleWithDirection(along), 360.0f);
            if (std::abs(off) > TurnsBeyond) {
                before = std::exchange(along, Quarter(along, off > 0));
                while (camera.cameraDirection != (turning == Turning::AtOnce ? along : before))
                    camera.SetCameraRotateTarget(off < 0);
            }
            _on = fmt::format("{}, looking along {}", *points[next].piece,
                              Looking[static_cast<int>(camera.cameraDirection)]);
            _isWalking = !points[next].isAcrossAHop;
            carry.MoveTo(
                {Lerp(points[next - 1].centre, points[next].centre, on / length), carry.TrackedPose().rotation});
            Steps(1);
        }
        _isWalking = false;
        blindness.Note(false);
        if (carry.HasBall())
            carry.Release();
        else
            ADD_FAILURE() << "The ball was lost on " << _on << " at " << Running().levelTimeCs / 100.0 << " s";
    }

    void WatchTheWalk()
    {
        Stage::Current().onLateUpdate.Add(&log, [this] { blindness.Note(_isWalking && !IsBallSeen(), _on); });
    }

    static Camera::FourDirectionalCamera& View()
    {
        return Require(Camera::CameraController::Instance()->CurrentFourDirectional());
    }

    static Camera::CameraDirection Along(Vector3 heading)
    {
        return Camera::CalculateDirection(std::fmod(Yaw(heading) + 360, 360));
    }

    /// Level, from the point before `next` to the first that lies a little way on.
    static Vector3 Heading(const std::vector<Way::Point>& points, std::size_t next)
    {
        const Vector3 from = points[next - 1].centre;
        for (std::size_t i = next; i < points.size(); ++i)
            if (glm::length(Drive::Level(points[i].centre - from)) > 0.5f)
                return Drive::Level(points[i].centre - from);
        return Drive::Level(points[next].centre - from);
    }

    static float Yaw(Vector3 heading) { return glm::degrees(std::atan2(heading.x, heading.z)); }

    // A checkpoint's rebirth point is this far above the ring, and so above the ball on the road.
    static constexpr Vector3 BornAbove{0, 1.5f - PlayerBallData::Radius, 0};

    static constexpr const char* Looking[] = {"+z", "+x", "-z", "-x"};  // By direction.

private:
    static bool IsGoal(const Item& item)
    {
        for (const CheckPoint* checkpoint : Require(item.Object().Parent()).FindAllBelow<CheckPoint>())
            if (checkpoint->isDestination)
                return true;
        return false;
    }

    /// A quarter turn that adds 90 degrees of yaw, or takes them away.
    static Camera::CameraDirection Quarter(Camera::CameraDirection direction, bool adds)
    {
        return static_cast<Camera::CameraDirection>((static_cast<int>(direction) + (adds ? 1 : 3)) % 4);
    }

    bool _isWalking = false;
    std::string _on;
};

class RoadWalk : public RoadWalking, public testing::WithParamInterface<std::tuple<int, float>> {};

TEST_P(RoadWalk, TheBallIsSeenAlongEveryRoad)
{
    const auto [level, speed] = GetParam();
    Enter(level, {.seed = 5});
    WatchTheWalk();
    BallCarry::isSwitching = true;  // Nothing else takes the carried ball, nor hurts it.
    const std::vector<Way> ways = Ways();
    for (const Turning turning : {Turning::AtOnce, Turning::OneLate})
        for (const Way& way : ways) {
            if (!Running().IsPlaying())
                Do("until state EnableTimer");
            Walk(way, speed, turning);
        }
    BallCarry::isSwitching = false;
    EXPECT_TRUE(Running().IsPlaying()) << Do("state").Text();
    ExpectNoBlindness();
}

// From a careful roll to a brisk one.
INSTANTIATE_TEST_SUITE_P(Each, RoadWalk, testing::Combine(testing::Range(1, 11), testing::Values(3.0f, 6.0f)),
                         [](const auto& info) {
                             return fmt::format("Level{:02}At{}", std::get<0>(info.param), std::get<1>(info.param));
                         });

// A new life begins with the camera where the respawn leaves it, and the player rolls off at once, carefully. Each
// checkpoint's respawn must face the way on, with the road ahead in the picture.
class RespawnWalk : public RoadWalking, public testing::WithParamInterface<int> {
protected:
    static constexpr float CarefulSpeed = 3;  // Metres a second.
    static constexpr float AheadMetres = 4;   // Of road beyond the ring that a camera at rest behind the ball shows.
    static constexpr float FacesWithin = 50;  // Degrees: a road at 45 degrees may be faced either way.
    static constexpr int LandingSteps = 100;  // The new ball drops onto the ring, and the camera settles behind it.

    /// Respawns at the checkpoint as after a death there, looks at what the next life sees, and walks on from it.
    void WalkFromTheRespawnAt(CheckPoint& checkpoint, const std::vector<Way>& ways)
    {
        Respawn([&] { checkpoint.ActiveCheckPoint(); });
        const std::string name = checkpoint.Object().Path();
        const Vector3 born = checkpoint.GetTransform().Position() + Vector3(0, PlayerBallData::Radius, 0);
        const auto [way, at] = Nearest(ways, born);
        if (!way || glm::distance(way->points[at].centre, born) > ShortestHop) {
            ADD_FAILURE() << name << " lies on no road that the walk knows";
            return;
        }
        if (const CameraOffsetTrigger* zone = ZoneAround(born))
            ADD_FAILURE() << name << " lies in " << zone->Object().Path()
                          << ", whose camera comes only to a ball that enters it in play: the next life there would "
                             "begin with the usual one";
        const std::vector<Way::Point>& points = way->points;
        const std::optional<Vector3> ahead = Ahead(points, at);
        if (!ahead) {
            ADD_FAILURE() << "The road ends at " << name << ", which the next life faces";
            return;
        }
        const Vector3 heading = Drive::Level(*ahead - points[at].centre);
        const Camera::CameraDirection faced = View().cameraDirection;
        const float off = std::remainder(Yaw(heading) - Camera::GetCameraAngleWithDirection(faced), 360.0f);
        EXPECT_LE(std::abs(off), FacesWithin)
            << "The next life at " << name << " looks along " << Looking[static_cast<int>(faced)] << ", " << off
            << " degrees away from the road on";
        Steps(LandingSteps);
        EXPECT_TRUE(IsInThePicture(*ahead)) << "The road ahead of " << name << " is out of the picture";

        BallCarry carry(Ball());
        carry.PlaceAt(points[at].centre);
        Roll(carry, *way, at, CarefulSpeed, Turning::AtOnce);
    }

private:
    static std::pair<const Way*, std::size_t> Nearest(const std::vector<Way>& ways, Vector3 place)
    {
        std::pair<const Way*, std::size_t> nearest{nullptr, 0};
        float best = std::numeric_limits<float>::infinity();
        for (const Way& way : ways)
            for (std::size_t i = 0; i < way.points.size(); ++i)
                if (const float distance = glm::distance(way.points[i].centre, place); distance < best) {
                    best = distance;
                    nearest = {&way, i};
                }
        return nearest;
    }

    /// The camera zone that a ball resting there touches, if any.
    static const CameraOffsetTrigger* ZoneAround(Vector3 place)
    {
        for (const CameraOffsetTrigger* zone : Scenes::FindAll<CameraOffsetTrigger>()) {
            const BoxColliderParameters& box =
                zone->Object().Get<Item>().GetItemComponent<Trigger>()->data.boxColliderParameters;
            const Vector3 off = zone->GetTransform().InverseTransformPoint(place) - Vector3(box.center);
            const Vector3 reach = Vector3(box.size) / 2.0f + PlayerBallData::Radius;
            if (std::abs(off.x) <= reach.x && std::abs(off.y) <= reach.y && std::abs(off.z) <= reach.z)
                return zone;
        }
        return nullptr;
    }

    /// The place on the road on that lies `AheadMetres` away, level, or the road's end where it is shorter but still
    /// goes on from the ring. Over a gap, a lift or a drop it is the place in the air on the way across.
    static std::optional<Vector3> Ahead(const std::vector<Way::Point>& points, std::size_t at)
    {
        const Vector3 from = points[at].centre;
        const auto away = [&](Vector3 place) { return glm::length(Drive::Level(place - from)); };
        for (std::size_t i = at + 1; i < points.size(); ++i)
            if (away(points[i].centre) >= AheadMetres) {
                const Vector3 a = points[i - 1].centre, b = points[i].centre;
                float low = 0, high = 1;  // The road may bend back, so the share is found by halving.
                for (int halving = 0; halving < 20; ++halving)
                    (away(Lerp(a, b, (low + high) / 2)) < AheadMetres ? low : high) = (low + high) / 2;
                return Lerp(a, b, high);
            }
        if (at + 1 < points.size() && away(points.back().centre) >= ShortestHop)
            return points.back().centre;
        return std::nullopt;
    }

    /// Whether that place is in the picture. What stands on the road there, a star or a station, may cover it.
    static bool IsInThePicture(Vector3 place)
    {
        return Frustum(Camera::CameraController::Instance()->cam->WorldToClip()).Touches(place, 0);
    }
};

TEST_P(RespawnWalk, TheBallIsSeenAlongEveryRoadAfterADeath)
{
    Enter(GetParam(), {.seed = 5});
    WatchTheWalk();
    for (const Way& way : Ways())
        WalkAfterADeath(way, CarefulSpeed);
    BallCarry::isSwitching = false;
    EXPECT_TRUE(Running().IsPlaying()) << Do("state").Text();
    ExpectNoBlindness();
}

TEST_P(RespawnWalk, EachRespawnFacesTheWayOnAndTheBallIsSeenFromIt)
{
    Enter(GetParam(), {.seed = 5});
    WatchTheWalk();
    const std::vector<Way> ways = Ways();
    for (CheckPoint* checkpoint : Scenes::FindAll<CheckPoint>())
        if (!checkpoint->isDestination)
            WalkFromTheRespawnAt(*checkpoint, ways);
    BallCarry::isSwitching = false;
    EXPECT_TRUE(Running().IsPlaying()) << Do("state").Text();
    ExpectNoBlindness();
}

INSTANTIATE_TEST_SUITE_P(Each, RespawnWalk, testing::Range(1, 11),
                         [](const auto& info) { return fmt::format("Level{:02}", info.param); });

}  // namespace
}  // namespace Corvane::Tumbra2
