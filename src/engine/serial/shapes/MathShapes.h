#pragma once

// The descriptions of the core's values. Contract.h brings this file along.

#include "engine/core/Curve.h"
#include "engine/core/Math.h"
#include "engine/serial/Contract.h"

namespace Corvane::Engine {

void Describe(Contract<Vector2>& contract);
void Describe(Contract<Vector3>& contract);
void Describe(Contract<Vector4>& contract);
/// Authored as three Euler angles.
void Describe(Contract<Quaternion>& contract);
void Describe(Contract<Pose>& contract);
/// Authored as "#rrggbb", "#rrggbbaa", or three or four numbers.
void Describe(Contract<Color>& contract);
void Describe(Contract<Curve::Key>& contract);
/// Authored as a constant, or as a list of [time, value] joined by straight lines, or as {"keys": ...} with slopes.
void Describe(Contract<Curve>& contract);
void Describe(Contract<Gradient::Key>& contract);
/// Authored as a list of [time, colour].
void Describe(Contract<Gradient>& contract);

}  // namespace Corvane::Engine
