/*
 * Holds the one draw event, made when first asked for.
 */
#include "engine/render/Overlay.h"

namespace Corvane::Engine {

CallbackList<Overlay&>& Overlay::OnDraw()
{
    static CallbackList<Overlay&> event;
    return event;
}

}  // namespace Corvane::Engine
