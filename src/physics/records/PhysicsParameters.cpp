/*
 * Describes the parameter records that a body is built from, and compares the sphere and box ones
 * by value. Each contract keeps its record's extension data apart from the named members. The mesh
 * record also has a step that runs once it is read, which settles which of its mesh sources wins.
 * Its comparison is the defaulted one, so two separately loaded meshes with the same content count
 * as different.
 */
#include "physics/records/PhysicsParameters.h"

namespace Corvane::Tumbra2 {

bool SphereColliderParameters::operator==(const SphereColliderParameters& other) const
{
    // The extension data is registered through `Extension` and not as a member, so it gets a
    // comparison of its own beside that of the records.
    return RecordsEqual(*this, other) && extensionData == other.extensionData;
}

void SphereColliderParameters::Describe(Contract<SphereColliderParameters>& contract)
{
    contract.Name("SphereColliderParams")
        .Extension(&SphereColliderParameters::extensionData)
        .Member("center", &SphereColliderParameters::center, Key{"Center"})
        .Member("radius", &SphereColliderParameters::radius, Key{"Radius"});
}

bool BoxColliderParameters::operator==(const BoxColliderParameters& other) const
{
    return RecordsEqual(*this, other) && extensionData == other.extensionData;
}

void BoxColliderParameters::Describe(Contract<BoxColliderParameters>& contract)
{
    contract.Name("BoxColliderParams")
        .Extension(&BoxColliderParameters::extensionData)
        .Member("center", &BoxColliderParameters::center, Key{"Center"})
        .Member("size", &BoxColliderParameters::size, Key{"Size"})
        .Member("bevelRadius", &BoxColliderParameters::bevelRadius, Key{"BevelRadius"});
}

void MeshColliderParameters::PreferAuthoredMesh()
{
    // Without a mesh reference, the flags stay as they were read, and the path or the item's own
    // mesh is used.
    if (!mesh)
        return;
    // Both flags are needed. `autoGetMesh` starts as true and goes before the other sources, so a
    // record that gives only `mesh` would otherwise still take the mesh of the renderer or road.
    forceSetMesh = true;
    autoGetMesh = false;
}

void MeshColliderParameters::Describe(Contract<MeshColliderParameters>& contract)
{
    contract.Name("MeshColliderParams")
        .Extension(&MeshColliderParameters::extensionData)
        .Member("meshPath", &MeshColliderParameters::meshPath, Key{"Mesh"})
        .Member("forceSetMesh", &MeshColliderParameters::forceSetMesh)
        .Member("mesh", &MeshColliderParameters::mesh)
        .Member("autoGetMesh", &MeshColliderParameters::autoGetMesh, Key{"AutoGetMesh"})
        .Member("convex", &MeshColliderParameters::convex, Key{"Convex"})
        .AfterRead(&MeshColliderParameters::PreferAuthoredMesh);
}

void RigidBodyParameters::Describe(Contract<RigidBodyParameters>& contract)
{
    // A mass of 0 is refused, while a drag of 0 is allowed and means no loss of speed. The members
    // after these two drags carry no range.
    contract.Name("RigidBodyParams")
        .Extension(&RigidBodyParameters::extensionData)
        .Member("mass", &RigidBodyParameters::mass, Key{"Mass"}, AboveZero)
        .Member("linearDrag", &RigidBodyParameters::linearDrag, Key{"LinearDrag"}, NotBelowZero)
        .Member("angularDrag", &RigidBodyParameters::angularDrag, Key{"AngularDrag"}, NotBelowZero)
        .Member("gravityFactor", &RigidBodyParameters::gravityFactor, Key{"GravityFactor"})
        .Member("density", &RigidBodyParameters::density, Key{"Density"})
        .Member("buoyancyVoxelSize", &RigidBodyParameters::buoyancyVoxelSize, Key{"BuoyancyVoxelSize"})
        .Member("velocityThreshold", &RigidBodyParameters::velocityThreshold);
}

void InteractiveParameters::Describe(Contract<InteractiveParameters>& contract)
{
    contract.Name("InteractiveParams").Extension(&InteractiveParameters::extensionData);
    // The members inherited from `BallNature` join this same contract, so they are not nested in a
    // record of their own.
    DescribeNature(contract);
}

}  // namespace Corvane::Tumbra2
