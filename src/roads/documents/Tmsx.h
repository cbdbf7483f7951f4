#pragma once

#include "level/records/ItemLinkData.h"
#include "level/records/SmallRecords.h"
#include "roads/RoadGeneratorData.h"

namespace Corvane::Tumbra2 {

/// The extended level document: three lists of things, each with a list of their poses beside it.
struct Tmsx {
    int version = 0;
    std::vector<RoadGeneratorData> roadGenerators;
    std::vector<ItemLinkData> itemLinks;
    std::vector<TempPrefabData> tempPrefabs;
    std::vector<Trans> roadGeneratorsTrans;
    std::vector<Trans> itemLinkTrans;
    std::vector<Trans> tempPrefabTrans;
    ExtensionData extensionData;

    static void Describe(Contract<Tmsx>& contract);
};

}  // namespace Corvane::Tumbra2
