#include "app/GameTypes.h"

#include "engine/audio/AudioTypes.h"
#include "framework/FrameworkTypes.h"

namespace Corvane::Tumbra2 {

BehaviourTypes GameTypes()
{
    BehaviourTypes types;
    AddAudioTypes(types);
    AddFrameworkTypes(types);
    return types;
}

}  // namespace Corvane::Tumbra2
