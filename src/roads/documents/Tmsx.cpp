/*
 * Ties the level document's fields to their serialized keys, which can't be derived from the field
 * names: `itemLinks` is stored under the singular "ItemLink" and `tempPrefabs` under "TempPrefab",
 * while `roadGenerators` keeps its plural.
 */
#include "roads/documents/Tmsx.h"

namespace Corvane::Tumbra2 {

void Tmsx::Describe(Contract<Tmsx>& contract)
{
    contract.Name("Tmsx")
        .Member("version", &Tmsx::version, Key{"Version", 999})
        .Member("roadGenerators", &Tmsx::roadGenerators, Key{"RoadGenerators"})
        .Member("itemLinks", &Tmsx::itemLinks, Key{"ItemLink"})
        .Member("tempPrefabs", &Tmsx::tempPrefabs, Key{"TempPrefab"})
        .Member("roadGeneratorsTrans", &Tmsx::roadGeneratorsTrans, Key{"RoadGeneratorsTrans"})
        .Member("itemLinkTrans", &Tmsx::itemLinkTrans, Key{"ItemLinkTrans"})
        .Member("tempPrefabTrans", &Tmsx::tempPrefabTrans, Key{"TempPrefabTrans"})
        .Extension(&Tmsx::extensionData);
}

}  // namespace Corvane::Tumbra2
