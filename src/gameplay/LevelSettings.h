#pragma once

#include "engine/core/Math.h"
#include "framework/Namespaces.h"

#include <string>

namespace Corvane::Tumbra2::LevelSettings {

// The settings of the running level: those of a built-in level, or else those of the player's map.

struct BallKind {
    std::string name;
    bool isCustom = false;
};

struct Rain {
    float amount = 0;
    bool stopsAtRoofs = true;
};

BallKind InitialBall();
float ViewDistance();
/// Of the four-directional camera's eye, outside any camera zone.
Vector3 CameraOffset();
float EnvironmentTemperature();
Rain GetRain();
void PlayMusic();

}  // namespace Corvane::Tumbra2::LevelSettings
