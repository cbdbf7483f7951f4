#pragma once

#include "engine/dynamics/CollisionShape.h"

namespace Corvane::Engine {

/// Category i is bit i. Two things meet when each collides with a category of the other.
struct CollisionFilter {
    std::uint32_t belongsTo = ~0u;
    std::uint32_t collidesWith = ~0u;

    bool Meets(const CollisionFilter& other) const
    {
        return (belongsTo & other.collidesWith) != 0 && (other.belongsTo & collidesWith) != 0;
    }

    bool operator==(const CollisionFilter&) const = default;
};

/// How the values of two surfaces become one. Where their rules differ, the later in this list holds.
enum class CombineRule : std::uint8_t { GeometricMean, Minimum, Maximum, ArithmeticMean };

enum class CollisionResponse : std::uint8_t {
    Collide,
    CollideAndReport,  ///< Its contacts go to the `ContactEvents` of both bodies.
    Trigger,           ///< Stops nothing; moving bodies that overlap it go to its `TriggerEvents`.
};

struct SurfaceMaterial {
    CollisionResponse response = CollisionResponse::Collide;
    float friction = 0.5f;
    float restitution = 0;
    CombineRule frictionRule = CombineRule::GeometricMean;
    CombineRule restitutionRule = CombineRule::GeometricMean;

    bool operator==(const SurfaceMaterial&) const = default;
};

float CombinedFriction(const SurfaceMaterial& a, const SurfaceMaterial& b);
float CombinedRestitution(const SurfaceMaterial& a, const SurfaceMaterial& b);

/// Component: with a `LocalTransform`, it makes its entity a body. Without a shape it does nothing.
struct BodyCollider {
    SharedShape shape;
    CollisionFilter filter;
    SurfaceMaterial material;

    bool operator==(const BodyCollider&) const = default;
};

}  // namespace Corvane::Engine
