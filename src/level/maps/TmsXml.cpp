/*
 * Ties the map document and its items to their keys, which differ from the member names, such as
 * "ID" for id.
 */
#include "level/maps/TmsXml.h"

#include "physics/records/ItemComponentData.h"

namespace Corvane::TME {

void TmsItem::Describe(Contract<TmsItem>& contract)
{
    contract.Name("Item")
        .Member("id", &TmsItem::id, Key{"ID"})
        .Member("name", &TmsItem::name, Key{"Name"})
        .Member("transform", &TmsItem::transform, Key{"Transform"})
        .Member("components", &TmsItem::components, Key{"Components"})
        .Extension(&TmsItem::extensionData);
}

void TmsXml::Describe(Contract<TmsXml>& contract)
{
    // The key strings are what map files hold, so a member may be renamed here, but not its key.
    contract.Name("Tms")
        .Member("items", &TmsXml::items, Key{"Items"})
        .Member("sceneSettings", &TmsXml::sceneSettings, Key{"SceneSettings"})
        .Member("editorVersion", &TmsXml::editorVersion, Key{"EditorVersion"})
        .Extension(&TmsXml::extensionData);
}

}  // namespace Corvane::TME
