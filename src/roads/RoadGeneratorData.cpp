/*
 * Picks the parameters of the chosen kind of road piece and describes how they are stored. Callers
 * work through the base reference from `Selected`, so they need not know the kind.
 */
#include "roads/RoadGeneratorData.h"

namespace Corvane::Tumbra2 {

void Describe(EnumContract<RoadGeneratorAlgorithm>& contract)
{
    contract.Values({"Road", "Corner", "WoodBoard", "Rail", "Tube", "CustomVertices", "CustomScript"});
}

RoadGeneratorAlgorithmBase& RoadGeneratorData::Selected()
{
    // Indexed by the enum's value, so it must keep the enum's order, not that of the members:
    // `roadCorner` comes second here.
    RoadGeneratorAlgorithmBase* const all[] = {&road, &roadCorner,     &woodenBoard, &rail,
                                               &tube, &customVertices, &customScript};
    return *At(all, generatorAlgorithm, "generatorAlgorithm");
}

void RoadGeneratorData::Describe(Contract<RoadGeneratorData>& contract)
{
    // Some keys differ from the member's name: `roadCorner` is stored as `Corner`.
    contract.Name("RoadGenerator")
        .Base<ItemComponentData>()
        .Member("generatorAlgorithm", &RoadGeneratorData::generatorAlgorithm, Key{"GeneratorAlgorithm"})
        .Member("road", &RoadGeneratorData::road, Key{"Road"})
        .Member("woodenBoard", &RoadGeneratorData::woodenBoard, Key{"WoodenBoard"})
        .Member("rail", &RoadGeneratorData::rail, Key{"Rail"})
        .Member("tube", &RoadGeneratorData::tube, Key{"Tube"})
        .Member("roadCorner", &RoadGeneratorData::roadCorner, Key{"Corner"})
        .Member("customVertices", &RoadGeneratorData::customVertices, Key{"CustomVertices"})
        .Member("customScript", &RoadGeneratorData::customScript, Key{"CustomScript"});
}

}  // namespace Corvane::Tumbra2
