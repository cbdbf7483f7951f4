#pragma once

#include "framework/Namespaces.h"

#include <functional>
#include <string>
#include <string_view>

namespace Corvane::Tumbra2 {

/// Runs `work`. In develop mode its time goes to the timing overlay, under `prefix` and `name`.
void TimeReload(std::string_view prefix, std::string_view name, const std::function<void()>& work);

}  // namespace Corvane::Tumbra2
