#pragma once

#include "engine/scene/Resources.h"
#include "framework/Namespaces.h"

namespace Corvane::Tumbra2 {

/// Something that landscaping scatters. A map's landscaping settings hold its poses under `key`.
struct PlacementInstancePrefab {
    std::string name;  ///< Of its file.
    std::string key;

    void GetKeyByName() { key = name; }

    static std::shared_ptr<PlacementInstancePrefab> LoadResource(const std::string& path)
    {
        auto prefab = Resources::LoadRecord<PlacementInstancePrefab>(path);
        prefab->name = path.substr(path.rfind('/') + 1);
        return prefab;
    }

    static void Describe(Contract<PlacementInstancePrefab>& contract)
    {
        contract.Member("key", &PlacementInstancePrefab::key);
    }
};

}  // namespace Corvane::Tumbra2
