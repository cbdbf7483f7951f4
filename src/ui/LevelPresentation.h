#pragma once

#include "framework/Namespaces.h"

#include <memory>
#include <string>

namespace Corvane::Engine {
class Picture;
class Texture;
}  // namespace Corvane::Engine

namespace Corvane::Tumbra2 {

/// The level's number and name, as the loading screen and the heads-up display head them.
std::string LevelHeading(int level, std::string_view name);

/// Shows a picture on an image that has an aspect fitter, in the picture's own shape.
void ShowFitted(Picture& image, const std::shared_ptr<Texture>& picture);

}  // namespace Corvane::Tumbra2
