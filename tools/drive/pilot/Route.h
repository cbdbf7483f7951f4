#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/serial/Contract.h"
#include "framework/Namespaces.h"

namespace Corvane::Tumbra2::Drive {

/// One line of a route. It names objects, never coordinates, so it survives a change of the level or of the ball.
struct Mark {
    /// Something that the pilot waits for: that `object` comes `within` reach of a place.
    struct Arrival {
        std::string object;
        std::string near;
        Vector3 offset;
        float within = 0.3f;

        static void Describe(Contract<Arrival>& contract);
    };

    std::string along, from, to;  ///< The road pieces among the children of a group...
    std::string at;               ///< ...or one place.
    Vector3 offset;
    float speed = 4.5f;  ///< On the way there.

    // The pilot stops at the mark until all of these that are given hold.
    std::optional<float> wait;
    std::optional<Arrival> until;
    std::optional<float> above;  ///< The ball is that high over the mark.
    std::string ball;            ///< The ball is of that kind.
    bool teleports = false;      ///< The ball has been sent away.
    bool ride = false;           ///< The mark moves meanwhile.

    bool IsStop() const { return wait || until || above || !ball.empty() || teleports; }
    Vector3 Place() const;

    static void Describe(Contract<Mark>& contract);
};

struct Waypoint {
    Vector3 position;
    float speed = 0;  ///< The most with which the ball may pass it.
    std::optional<Mark> stop;
};

/// By a path that begins at any uniquely named object, an object of the world before a widget. Throws when there is
/// none.
SceneObject& FindByPath(std::string_view path);

/// The line through the loaded level, in steps of a metre at most, with speeds that allow for bends and stops.
std::vector<Waypoint> PlanRoute(const std::vector<Mark>& marks, Vector3 start);

inline Vector3 Level(Vector3 vector)
{
    return {vector.x, 0, vector.z};
}

}  // namespace Corvane::Tumbra2::Drive
