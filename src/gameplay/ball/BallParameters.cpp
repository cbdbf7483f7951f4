/*
 * Converts a ball's handling between the units it is tuned in and the forces its record stores,
 * and describes the tuning file. PlayerBallDataToParameters divides by the two factors and
 * ApplyParameters multiplies by them, so a round trip changes nothing but rounding.
 */
#include "gameplay/ball/BallParameters.h"

#include "gameplay/ball/PlayerBallData.h"

namespace Corvane::Tumbra2 {

// A tuned moveForce of 10 is stored as 8.835, and a torqueForce of 10 as 6.65.
constexpr float MoveForcePerTuningUnit = 0.8835f;
constexpr float TorqueForcePerTuningUnit = 0.665f;

BallParameters BallParameters::PlayerBallDataToParameters(const PlayerBallData& data)
{
    const RigidBodyParameters& body = data.rigidBodyParameters;
    return {body.mass,
            body.linearDrag,
            body.angularDrag,
            body.gravityFactor,
            data.interactiveParameters.moveForce / MoveForcePerTuningUnit,
            data.interactiveParameters.torqueForce / TorqueForcePerTuningUnit};
}

void BallParameters::ApplyParameters(PlayerBallData& data) const
{
    data.rigidBodyParameters.mass = mass;
    data.rigidBodyParameters.linearDrag = linearDrag;
    data.rigidBodyParameters.angularDrag = angularDrag;
    data.rigidBodyParameters.gravityFactor = gravityFactor;
    data.interactiveParameters.moveForce = moveForce * MoveForcePerTuningUnit;
    data.interactiveParameters.torqueForce = torqueForce * TorqueForcePerTuningUnit;
}

void BallParameters::Describe(Contract<BallParameters>& contract)
{
    // Mass must be above zero because PlayerBall divides by it. Gravity and the two forces carry
    // no bound here.
    contract.Member("mass", &BallParameters::mass, AboveZero)
        .Member("linearDrag", &BallParameters::linearDrag, NotBelowZero)
        .Member("angularDrag", &BallParameters::angularDrag, NotBelowZero)
        .Member("gravityFactor", &BallParameters::gravityFactor)
        .Member("moveForce", &BallParameters::moveForce)
        .Member("torqueForce", &BallParameters::torqueForce);
}

const BallParameters& BallParametersJson::GetParametersByBallType(BallType ballType) const
{
    // The array holds pointers into this record, so the returned reference outlives the array but
    // not the record.
    const auto all = NineBalls(*this);
    return *At(all, ballType, "ballType");
}

void BallParametersJson::Describe(Contract<BallParametersJson>& contract)
{
    DescribeNineBalls(contract);
}

}  // namespace Corvane::Tumbra2
