#include "app/GameTypes.h"

#include "engine/audio/AudioTypes.h"
#include "engine/widgets/WidgetTypes.h"
#include "framework/FrameworkTypes.h"
#include "ui/framework/UIFrameworkTypes.h"

namespace Corvane::Tumbra2 {

BehaviourTypes GameTypes()
{
    BehaviourTypes types;
    AddAudioTypes(types);
    AddWidgetTypes(types);
    AddFrameworkTypes(types);
    AddUIFrameworkTypes(types);
    return types;
}

}  // namespace Corvane::Tumbra2
