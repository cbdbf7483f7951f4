#pragma once

#include "engine/dynamics/joints/JointRows.h"
#include "engine/dynamics/simulation/BulletWorld.h"

namespace Corvane::Engine {

/// Bullet's twin of a `BodyJoint`. It must not outlive its bodies.
class JointLink final : public WarmJoint {
public:
    /// Without `b`, it joins `a` to the world.
    JointLink(BulletWorld& world, Body& a, Body* b, const BodyJoint& joint, bool enableCollision);
    ~JointLink() override;

    bool Holds(const Body& body) const { return &body == &_a || &body == _b; }

private:
    void getInfo1(btConstraintInfo1* info) override;
    void getInfo2(btConstraintInfo2* info) override;
    void setParam(int, btScalar, int) override {}
    btScalar getParam(int, int) const override { return 0; }

    BulletWorld& _world;
    Body& _a;
    Body* _b;
    Pose _frameA;
    Pose _frameB;
    std::vector<AxisLimit> _limits;

    // Of this step.
    Vector3 _anchorA;
    std::vector<JointRow> _rows;
};

}  // namespace Corvane::Engine
