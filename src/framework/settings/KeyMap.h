#pragma once

#include "engine/host/input/Controls.h"
#include "framework/Namespaces.h"

namespace Corvane::Tumbra2 {

/// A key for each thing that the player can do; all unbound at first.
struct KeyMap {
    KeyCode moveForward{}, moveBackward{}, moveLeft{}, moveRight{};
    KeyCode cameraClockwiseRotate{}, cameraAnticlockwiseRotate{}, cameraOverlook{};
    KeyCode switchControlledBall{};
    KeyCode freeLookMoveForward{}, freeLookMoveBackward{}, freeLookMoveLeft{}, freeLookMoveRight{};
    KeyCode freeLookCameraCorrection{};
};

}  // namespace Corvane::Tumbra2
