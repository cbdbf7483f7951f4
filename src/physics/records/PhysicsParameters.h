#pragma once

#include "engine/render/resources/Mesh.h"
#include "framework/values/Values.h"

namespace Corvane::Tumbra2 {

struct SphereColliderParameters {
    Float3 center;        ///< In the item's space.
    float radius = 0.5f;  ///< Metres, before the item's scale.
    ExtensionData extensionData;

    bool operator==(const SphereColliderParameters& other) const;
    static void Describe(Contract<SphereColliderParameters>& contract);
};

struct BoxColliderParameters {
    Float3 center;              ///< In the item's space.
    Float3 size{1, 1, 1};       ///< Edge lengths, before the item's scale.
    float bevelRadius = 0.02f;  ///< Metres, whatever the scale.
    ExtensionData extensionData;

    bool operator==(const BoxColliderParameters& other) const;
    static void Describe(Contract<BoxColliderParameters>& contract);
};

struct MeshColliderParameters {
    std::string meshPath;
    bool forceSetMesh = false;  ///< `mesh` is used in place of `meshPath`.
    std::shared_ptr<Mesh> mesh;
    bool autoGetMesh = true;  ///< The mesh of the item's renderer or road is used in place of either.
    bool convex = false;
    ExtensionData extensionData;

    bool operator==(const MeshColliderParameters&) const = default;
    static void Describe(Contract<MeshColliderParameters>& contract);

private:
    void PreferAuthoredMesh();
};

struct RigidBodyParameters {
    float mass = 1;
    float linearDrag = 0.5f;  ///< The share of its velocity that the body loses per second.
    float angularDrag = 0.05f;
    float gravityFactor = 1;
    float density = 10;              ///< It floats in water of a higher one.
    float buoyancyVoxelSize = 0.5f;  ///< The cell of the buoyancy grid, as a share of the collider's bounds.
    float velocityThreshold = 0;     ///< Above 0, the body is held until it is shoved: see `ForceThresholdTag`.
    ExtensionData extensionData;

    static void Describe(Contract<RigidBodyParameters>& contract);
};

/// How a ball answers to steering and to its surroundings.
struct BallNature {
    float moveForce = 10;
    float torqueForce = 10;
    float defence = 1;
    float wetMassMultiplier = 0;
    float flammability = 0;
    float wetDamage = 0;
    float tempScaleMultiplier = 0;
    float lowPowerForceMultiplier = 0;
    float absorbElectricMultiplier = 0;
    float invincible = 0;
};

/// A record that derives from `BallNature` stores these members as its own.
template <std::derived_from<BallNature> Record>
Contract<Record>& DescribeNature(Contract<Record>& contract)
{
    return contract.Member("moveForce", &BallNature::moveForce, Key{"MoveForce"})
        .Member("torqueForce", &BallNature::torqueForce, Key{"TorqueForce"})
        .Member("defence", &BallNature::defence, Key{"Defence"})
        .Member("wetMassMultiplier", &BallNature::wetMassMultiplier, Key{"WetMassMultiplier"})
        .Member("flammability", &BallNature::flammability, Key{"Flammability"})
        .Member("wetDamage", &BallNature::wetDamage, Key{"WetDamage"})
        .Member("tempScaleMultiplier", &BallNature::tempScaleMultiplier, Key{"TempScaleMultiplier"})
        .Member("lowPowerForceMultiplier", &BallNature::lowPowerForceMultiplier, Key{"LowPowerForceMultiplier"})
        .Member("absorbElectricMultiplier", &BallNature::absorbElectricMultiplier, Key{"AbsorbElectricMultiplier"})
        .Member("invincible", &BallNature::invincible, Key{"Invincible"});
}

struct InteractiveParameters : BallNature {
    ExtensionData extensionData;

    static void Describe(Contract<InteractiveParameters>& contract);
};

template <class T>
concept ColliderParameters = std::same_as<T, SphereColliderParameters> || std::same_as<T, BoxColliderParameters> ||
                             std::same_as<T, MeshColliderParameters>;

}  // namespace Corvane::Tumbra2

template <Corvane::Tumbra2::ColliderParameters T>
struct std::hash<T> {
    std::size_t operator()(const T& parameters) const { return Corvane::Engine::HashRecord(parameters); }
};
