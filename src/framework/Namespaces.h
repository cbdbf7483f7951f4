#pragma once

namespace Corvane {

namespace Engine {
}
namespace Utility {
}

// The game speaks the engine's language, and that of its own utilities, without prefixes.
using namespace Engine;
using namespace Utility;

}  // namespace Corvane
