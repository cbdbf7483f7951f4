#pragma once

#include "framework/Singleton.h"
#include "level/maps/SettingsMapInfo.h"
#include "level/records/CollectionData.h"

namespace Corvane::Tumbra2 {

/// The settings of the player map that is being played. A built-in level has its own environment instead.
class CustomMapSceneSettings final : public Singleton<CustomMapSceneSettings> {
public:
    std::optional<SettingsMapInfo> mapInfo = SettingsMapInfo();
    OrderedMap<std::string, CollectionKind> collectionItemPrototypes;  ///< By name.

    static void Describe(Contract<CustomMapSceneSettings>&) {}
};

}  // namespace Corvane::Tumbra2
