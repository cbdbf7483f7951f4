/*
 * Stores whether input is pumped once a frame and then pumps at once; a pump that throws is only
 * logged, and the new setting stays.
 */
#include "framework/input/InputUpdate.h"

#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "engine/host/Host.h"

namespace Corvane::Tumbra2 {

void InputUpdate::TurnOnInputUpdate(bool isOn)
{
    inputSystemUseUpdate = isOn;
    try {
        Host::Current().input.Pump();
        Log::Info("Turn on Input Update: {}", NumberText::Bool(isOn));
    } catch (const std::exception& error) {
        Log::Info("{}", ErrorText(error));
    }
}

}  // namespace Corvane::Tumbra2
