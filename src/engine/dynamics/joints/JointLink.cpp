#include "engine/dynamics/joints/JointLink.h"

#include "engine/scene/Time.h"

#include <algorithm>

namespace Corvane::Engine {
namespace {

constexpr float MostSoftnessOfAStop = 0.01f;

/// A damped spring, integrated implicitly, in the solver's terms.
struct Spring {
    explicit Spring(const AxisLimit& limit)
    {
        const float omega = 2 * Pi * limit.springFrequency;
        const float resistance = 2 * std::max(limit.dampingRatio, 0.0f) + omega * Time::FixedDeltaTime;
        rate = omega / resistance;
        softness = 1 / (omega * Time::FixedDeltaTime * resistance);
    }

    float rate;      ///< The speed that it aims at, per unit of error.
    float softness;  ///< 0 for a rigid one.
};

bool IsInRange(const JointRow& row)
{
    return row.value > row.min && row.value < row.max;
}

Pose InWorld(const Body* body, const Pose& frame)
{
    if (!body)
        return frame;
    return {body->Placement().TransformPoint(frame.position), body->Placement().rotation * frame.rotation};
}

void Store(btScalar* target, Vector3 vector)
{
    std::copy_n(&vector.x, 3, target);
}

}  // namespace

JointLink::JointLink(BulletWorld& world, Body& a, Body* b, const BodyJoint& joint, bool enableCollision)
    : WarmJoint(D6_CONSTRAINT_TYPE, a.Rigid(), b ? b->Rigid() : getFixedBody()), _world(world), _a(a), _b(b),
      _frameA(joint.frameA.ToPose()), _frameB(joint.frameB.ToPose()), _limits(joint.limits)
{
    const bool separates = b && !enableCollision;
    _world.addConstraint(this, separates);
    if (separates)
        _world.ForgetContacts(a);
}

JointLink::~JointLink()
{
    _world.removeConstraint(this);
}

void JointLink::getInfo1(btConstraintInfo1* info)
{
    const Pose a = InWorld(&_a, _frameA), b = InWorld(_b, _frameB);
    _anchorA = a.position;
    _rows.clear();
    for (const AxisLimit& limit : _limits)
        AppendJointRows(limit, a, b, _rows);
    // A hard stop acts before it is reached, so that it is not overshot; a spring only after.
    std::erase_if(
        _rows, [](const JointRow& row) { return IsInRange(row) && Spring(*row.limit).softness > MostSoftnessOfAStop; });
    *info = {static_cast<int>(_rows.size()), 0};
}

void JointLink::getInfo2(btConstraintInfo2* info)
{
    // Both bodies are pushed at A's anchor; on B's side that also accounts for the turning of B's axes.
    const Vector3 armA = _anchorA - _a.CenterOfMass();
    const Vector3 armB = _b ? _anchorA - _b->CenterOfMass() : Vector3(0);

    int at = 0;
    for (const JointRow& row : _rows) {
        const bool isLinear = row.limit->kind == AxisLimit::Kind::Linear;
        Store(info->m_J1linearAxis + at, isLinear ? row.direction : Vector3(0));
        Store(info->m_J2linearAxis + at, isLinear ? -row.direction : Vector3(0));
        Store(info->m_J1angularAxis + at, isLinear ? glm::cross(armA, row.direction) : row.direction);
        Store(info->m_J2angularAxis + at, isLinear ? -glm::cross(armB, row.direction) : -row.direction);

        const Spring spring(*row.limit);
        const bool isNearMin = row.value - row.min < row.max - row.value;
        const float error = (isNearMin ? row.min : row.max) - row.value;
        info->m_constraintError[at] = error * (IsInRange(row) ? info->fps : spring.rate);
        info->cfm[at] = spring.softness;
        if (row.min < row.max)
            (isNearMin ? info->m_lowerLimit : info->m_upperLimit)[at] = 0;
        at += info->rowskip;
    }
}

}  // namespace Corvane::Engine
