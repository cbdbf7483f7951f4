/*
 * Decides whether a record's editor version is lower than a target version and logs it when it is.
 * The overload for component data only builds the subject of the log line, then hands over to the
 * other one.
 */
#include "level/records/DataVersion.h"

#include "framework/scenes/CrossSceneDataContainer.h"
#include "level/items/Item.h"

namespace Corvane::Tumbra2 {

bool CheckVersionIsLowerThan(std::string_view subject, std::string editorVersion, const std::string& targetVersion)
{
    if (editorVersion.empty())
        editorVersion = "0.0.0";
    if (!CrossSceneDataContainer::CheckVersionIsSmallerThanGameVersion(editorVersion, targetVersion, false))
        return false;
    Log::Info("<color=#FFFF55>Deserialized {} XML With Lower Version: {}</color>", subject, editorVersion);
    return true;
}

bool CheckVersionIsLowerThan(const ItemComponentData& componentData, std::string editorVersion,
                             const std::string& targetVersion)
{
    const ItemComponent* component = componentData.itemComponent;
    // A record with no component or item is still compared; with neither, both names are empty and
    // the subject is just "-".
    const std::string itemName = component && component->item ? component->Object().name : "";
    const std::string kindName = component ? EnumName(component->ComponentType()) : "";
    return CheckVersionIsLowerThan(itemName + "-" + kindName, std::move(editorVersion), targetVersion);
}

}  // namespace Corvane::Tumbra2
