#include "engine/render/Graphics.h"

namespace Corvane::Engine {

RenderSettings& RenderSettings::Current()
{
    static RenderSettings settings;
    return settings;
}

}  // namespace Corvane::Engine
