#pragma once

#include "framework/values/Values.h"
#include "level/records/SceneObjectComponentType.h"

namespace Corvane::TME {

/// An item of a player map.
struct TmsItem {
    std::string id;
    std::string name;
    Tumbra2::Trans transform;
    Tumbra2::ComponentRecords components;
    ExtensionData extensionData;

    static void Describe(Contract<TmsItem>& contract);
};

/// The level document of a player map.
struct TmsXml {
    std::vector<TmsItem> items;
    Tumbra2::ComponentRecords sceneSettings;
    std::string editorVersion;
    ExtensionData extensionData;

    static void Describe(Contract<TmsXml>& contract);
};

}  // namespace Corvane::TME
