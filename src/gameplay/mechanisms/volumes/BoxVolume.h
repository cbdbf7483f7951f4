#pragma once

#include "level/loader/ConvertToEntity.h"
#include "physics/records/PhysicsObjectData.h"

namespace Corvane::Tumbra2 {

/// What fans and water share: a box that the physics systems watch.
class BoxVolume : public SceneryBody {
public:
    BoxColliderParameters boxColliderParameters;  ///< Before the object's scale.
    std::uint32_t belongsTo = ~0u;
    std::uint32_t collidesWith = ~0u;

    static void Describe(Contract<BoxVolume>& contract);

protected:
    Vector3 ScaledSize() const;
    /// A trigger entity where the object stands: of the box, or of another one in metres.
    Entity CreateTrigger() const;
    Entity CreateTrigger(Vector3 center, Vector3 size) const;
    static void Condemn(Entity& trigger);
};

}  // namespace Corvane::Tumbra2
