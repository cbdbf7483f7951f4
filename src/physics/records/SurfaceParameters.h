#pragma once

#include "physics/records/PhysicsEnums.h"

namespace Corvane::Tumbra2 {

/// Some of the 32 collision categories. Authored as the list of their numbers.
struct CategorySet {
    std::uint32_t mask = 0;  ///< Category i is bit i.

    bool operator==(const CategorySet&) const = default;
    static void Describe(Contract<CategorySet>& contract);
};

/// Two things meet when each collides with a category of the other.
struct CollisionFilterParameters {
    CategorySet belongsTo;
    CategorySet collidesWith;

    static void Describe(Contract<CollisionFilterParameters>& contract);
};

struct PhysicsMaterialParameters {
    CombinePolicy frictionMode{};
    float friction = 0;
    CombinePolicy restitutionMode{};
    float restitution = 0;

    static void Describe(Contract<PhysicsMaterialParameters>& contract);
};

}  // namespace Corvane::Tumbra2
