#pragma once

#include "engine/scene/Behaviour.h"
#include "level/maps/TmsXml.h"
#include "physics/records/ItemComponentData.h"

namespace Corvane::TME {

/// For authoring tools: holds the contents of a level document in a scene, to be looked at.
class TmsXmlPreview final : public Behaviour {
public:
    std::vector<TmsItem> items;
    Tumbra2::ComponentRecords sceneSettings;
    OrderedMap<std::string, Tumbra2::ComponentRecords> components;

    static void Describe(Contract<TmsXmlPreview>& contract)
    {
        contract.Member("items", &TmsXmlPreview::items)
            .Member("sceneSettings", &TmsXmlPreview::sceneSettings)
            .Member("components", &TmsXmlPreview::components);
    }
};

}  // namespace Corvane::TME
