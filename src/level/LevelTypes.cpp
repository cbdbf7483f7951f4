/*
 * Adds the level's behaviour classes to the registry that the caller passes in. The list is kept
 * by hand, so a new class joins it by its own Add line and the include of its header.
 */
#include "level/LevelTypes.h"

#include "level/components/SyncTransformManager.h"
#include "level/items/Item.h"
#include "level/links/ItemLinkSettings.h"
#include "level/loader/TMSXLoader.h"
#include "level/maps/CustomMapAssetManager.h"
#include "level/maps/TmsXmlPreview.h"
#include "level/maps/settings/CustomMapSceneSettings.h"

namespace Corvane::Tumbra2 {

void AddLevelTypes(BehaviourTypes& types)
{
    types.Add<CustomMapAssetManager>();
    types.Add<CustomMapSceneSettings>();
    types.Add<Item>();
    types.Add<ItemLinkCloudLayer>();
    types.Add<ItemLinkLight>();
    types.Add<ItemLinkStaticObject>();
    types.Add<ItemLinkVolcanoRock>();
    types.Add<SyncTransformManager>();
    types.Add<TMSXLoader>();
    types.Add<TME::TmsXmlPreview>();
}

}  // namespace Corvane::Tumbra2
