/*
 * Builds the registry of behaviour types that Game hands to its Stage. One empty BehaviourTypes is
 * passed by reference through an Add function for each module, the engine's first, and is then
 * returned. A new module's types get in only through another call here.
 */
#include "app/GameTypes.h"

#include "engine/audio/AudioTypes.h"
#include "engine/render/RenderTypes.h"
#include "engine/widgets/WidgetTypes.h"
#include "framework/FrameworkTypes.h"
#include "gameplay/GameplayTypes.h"
#include "level/LevelTypes.h"
#include "physics/PhysicsTypes.h"
#include "roads/RoadTypes.h"
#include "ui/UITypes.h"
#include "ui/framework/UIFrameworkTypes.h"
#include "ui/menu/MenuTypes.h"
#include "ui/settings/SettingsTypes.h"
#include "ui/store/StoreTypes.h"

namespace Corvane::Tumbra2 {

BehaviourTypes GameTypes()
{
    BehaviourTypes types;
    AddRenderTypes(types);
    AddAudioTypes(types);
    AddWidgetTypes(types);
    AddFrameworkTypes(types);
    AddPhysicsTypes(types);
    AddLevelTypes(types);
    AddRoadTypes(types);
    AddGameplayTypes(types);
    AddUIFrameworkTypes(types);
    AddStoreTypes(types);
    AddUITypes(types);
    AddMenuTypes(types);
    AddSettingsTypes(types);
    return types;
}

}  // namespace Corvane::Tumbra2
