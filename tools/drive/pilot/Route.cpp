/*
 * Turns the marks of a route into a line of closely spaced waypoints, each with a speed. Marks are
 * added in order, either as one place or as the middle of a run of road pieces, and each one
 * starts where the last ended. Only when all are in does a pass from the end backwards lower the
 * speeds for bends and stops. Objects are looked up by path among the world's objects first, with
 * a warning when a name is ambiguous, and a failed lookup is reported with the number of its mark.
 */
#include "drive/pilot/Route.h"

#include "engine/scene/Scenes.h"
#include "engine/widgets/layout/Canvas.h"
#include "level/items/Item.h"
#include "roads/RoadGenerator.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace Corvane::Tumbra2::Drive {

namespace {

constexpr float LongestStep = 1;
constexpr float ShortestStep = 0.2f;
constexpr float Grip = 3;     // Sideways, in m/s²; well within what the slowest ball can do.
constexpr float Braking = 3;  // m/s².
constexpr float Creep = 1;    // m/s.

/// The middle of a piece of road, from end to end; nothing for any other object.
std::vector<Vector3> CentreLine(const SceneObject& object)
{
    const SceneObject* piece = object.FindChild("Piece");
    Item* item = piece ? piece->Find<Item>() : nullptr;
    RoadGenerator* road = item ? item->GetItemComponent<RoadGenerator>() : nullptr;
    if (!road)
        return {};
    // A road whose selected algorithm is not a path has no line to sample, so its position stands
    // for all of it.
    auto* path = dynamic_cast<PathAlgorithm*>(&road->data.Selected());
    if (!path)
        return {piece->transform.Position()};
    std::vector<Vector3> line;
    for (const SegmentsInfo::Point& point : path->SamplePath(*item).points)
        line.push_back(piece->transform.TransformPoint(point.position));
    return line;
}

class Planner {
public:
    explicit Planner(Vector3 start) : _line{{start, Creep}} {}

    void Add(const Mark& mark)
    {
        if (mark.along.empty())
            GoTo(mark.Place(), mark.speed);
        else
            GoAlong(mark);
        // A stop is a waypoint of its own with speed 0, on top of the point just reached, so that
        // the braking below has something to aim at. After a run of road it lies at the end of
        // that run.
        if (mark.IsStop())
            _line.push_back({mark.along.empty() ? mark.Place() : _line.back().position, 0, mark});
        // Set last, so that it applies to the first point of the next mark and not to this one.
        _isSentAway = mark.teleports;
    }

    std::vector<Waypoint> Finish()
    {
        // Backwards, because each speed depends on the final speed of the waypoint after it. The
        // first and the last keep theirs.
        for (std::size_t i = _line.size() - 1; i-- > 1;) {
            const Vector3 in = Level(_line[i].position - _line[i - 1].position);
            const Vector3 out = Level(_line[i + 1].position - _line[i].position);
            // The lower limit keeps a straight line from dividing by zero; it becomes a very wide
            // bend instead.
            const float turn = std::max(Angle(in, out) * DegreesToRadians, 1e-3f);
            // Arc length over angle: legs of 1 m with a turn of 0.5 rad give a radius of 2 m, and
            // with the grip of 3 a speed of about 2.4 m/s.
            const float radius = (glm::length(in) + glm::length(out)) / 2 / turn;
            // The highest speed from which the next one can still be reached by braking. One metre
            // before a stop that is about 2.4 m/s, two metres before it about 3.5.
            const float canBrakeFrom =
                std::sqrt(_line[i + 1].speed * _line[i + 1].speed + 2 * Braking * glm::length(out));
            // Bends and braking never ask for less than a creep, or the ball might not get there.
            // The mark's own speed still caps it, so a stop stays at 0.
            _line[i].speed =
                std::min(_line[i].speed, std::max(std::min(std::sqrt(Grip * radius), canBrakeFrom), Creep));
        }
        return std::move(_line);
    }

private:
    void GoAlong(const Mark& mark)
    {
        const SceneObject& group = FindByPath(mark.along);
        const auto indexOf = [&](const std::string& name) {
            return FindByPath(mark.along + "/" + name).SiblingIndex();
        };
        // Remembered for each group, so that a later mark along the same group goes on after the
        // last piece used, unless it names where to start.
        int& next = _nextChild[&group];
        if (!mark.from.empty())
            next = indexOf(mark.from);
        // Both ends are included. Children 2 to 5 leave the index at 6; without "to" the run goes
        // on to the last child.
        for (const int last = mark.to.empty() ? group.ChildCount() - 1 : indexOf(mark.to); next <= last; ++next)
            for (const Vector3& point : CentreLine(group.Child(next)))
                GoTo(point, mark.speed);
    }

    void GoTo(Vector3 place, float speed)
    {
        const Vector3 from = _line.back().position;
        const float distance = glm::length(Level(place - from));
        // Nothing is rolled between a teleporter and where it leads, so no steps are laid there,
        // however short or long the gap.
        if (std::exchange(_isSentAway, false))
            return _line.push_back({place, speed});
        // Skips points that nearly coincide, such as where the end of one piece meets the start of
        // the next.
        if (distance < ShortestStep)
            return;
        // Divides evenly instead of leaving a short rest: 2.5 m becomes three steps of about 0.83
        // m.
        const float steps = std::ceil(distance / LongestStep);
        for (float step = 1; step <= steps; ++step)
            _line.push_back({Lerp(from, place, step / steps), speed});
    }

    std::vector<Waypoint> _line;
    std::map<const SceneObject*, int> _nextChild;
    bool _isSentAway = false;
};

bool IsBelow(const SceneObject& object, const SceneObject& above)
{
    // Starts from the parent, so an object is not below itself.
    for (const SceneObject* parent = object.Parent(); parent; parent = parent->Parent())
        if (parent == &above)
            return true;
    return false;
}

/// Once for each name: the first is taken, but whoever wrote the route may have meant another. One inside the first,
/// such as a part of the mechanism that a group of that name holds, is not meant.
void WarnOfNamesakes(std::string_view name, const std::vector<SceneObject*>& bearers)
{
    static std::map<std::string, Ref<SceneObject>, std::less<>> warnedOf;  // Until the object taken is gone.
    // With no bearers at all the test never runs, so the first is not read from an empty list.
    const auto other = std::ranges::find_if(
        bearers, [&](const SceneObject* each) { return each != bearers[0] && !IsBelow(*each, *bearers[0]); });
    if (other == bearers.end())
        return;
    Ref<SceneObject>& taken = warnedOf[std::string(name)];
    // Silent as long as the same object is taken for this name; a different one, as after a
    // reload, warns again.
    if (taken && taken.Get() == bearers[0])
        return;
    taken = *bearers[0];
    const auto place = [](const SceneObject& object) {
        return fmt::format("'{}/{}'", object.SceneName(), object.Path());
    };
    std::string first = place(*bearers[0]), namesake = place(**other);
    if (first == namesake) {  // Siblings: only where they stand tells them apart.
        const auto at = [](const SceneObject& object) {
            const Vector3 position = object.transform.Position();
            return fmt::format(" at ({:.2f}, {:.2f}, {:.2f})", position.x, position.y, position.z);
        };
        first += at(*bearers[0]);
        namesake += at(**other);
    }
    Log::Warning("'{}' stands for {}, and {} has that name too", name, first, namesake);
}

/// Depth first, in document order, leaving out the widgets.
void FindInWorld(const std::vector<SceneObject*>& objects, std::string_view name, std::vector<SceneObject*>& found)
{
    for (SceneObject* object : objects) {
        // Leaves out all that is below the canvas too, so a widget can't take the name from an
        // object in the world.
        if (object->Find<Canvas>())
            continue;
        if (object->name == name)
            found.push_back(object);
        FindInWorld(object->Children(), name, found);
    }
}

}  // namespace

SceneObject& FindByPath(std::string_view path)
{
    const std::size_t slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    std::vector<SceneObject*> bearers;
    FindInWorld(Scenes::TopObjects(), first, bearers);
    WarnOfNamesakes(first, bearers);
    // Only when the world has no such name is the general search asked.
    SceneObject* found = bearers.empty() ? Scenes::FindObject(first) : bearers[0];
    if (found && slash != std::string_view::npos)
        found = found->FindChild(path.substr(slash + 1));
    // Covers both a missing first name and a missing child further down the path.
    if (!found)
        throw Error("There is no object '{}'", path);
    return *found;
}

std::vector<Waypoint> PlanRoute(const std::vector<Mark>& marks, Vector3 start)
{
    Planner planner(start);
    for (std::size_t i = 0; i < marks.size(); ++i) {
        try {
            planner.Add(marks[i]);
        } catch (const Error& error) {
            // Counted from 1, so the first mark in the list is mark 1.
            throw Error("mark {}: {}", i + 1, error.what());
        }
    }
    return planner.Finish();
}

Vector3 Mark::Place() const
{
    // The offset is in the object's own directions, and turns with it. Looked up on each call, so
    // the place follows an object that moves.
    return FindByPath(at).transform.WorldPose() * offset;
}

void Mark::Arrival::Describe(Contract<Arrival>& contract)
{
    contract.Member("object", &Arrival::object)
        .Member("near", &Arrival::near)
        .Member("offset", &Arrival::offset)
        .Member("within", &Arrival::within, NotBelowZero);
}

void Mark::Describe(Contract<Mark>& contract)
{
    // The speed and the wait are checked against going below zero; the offset and the height above
    // carry no such check.
    contract.Member("along", &Mark::along)
        .Member("from", &Mark::from)
        .Member("to", &Mark::to)
        .Member("at", &Mark::at)
        .Member("offset", &Mark::offset)
        .Member("speed", &Mark::speed, NotBelowZero)
        .Member("wait", &Mark::wait, NotBelowZero)
        .Member("until", &Mark::until)
        .Member("above", &Mark::above)
        .Member("ball", &Mark::ball)
        .Member("teleports", &Mark::teleports)
        .Member("ride", &Mark::ride);
}

}  // namespace Corvane::Tumbra2::Drive
