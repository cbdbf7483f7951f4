/*
 * Gives a scripted road piece the map's default mesh and describes its script path and variables
 * to a contract, without running the script.
 */
#include "roads/algorithms/RoadGeneratorAlgorithmCustomScript.h"

#include "level/maps/CustomMapAssetManager.h"

namespace Corvane::Tumbra2 {

std::shared_ptr<Mesh> RoadGeneratorAlgorithmCustomScript::Generate(Item&)
{
    // This is the manager's own mesh, not one built for the item, so changing it in place would
    // affect its other users.
    return CustomMapAssetManager::Instance()->defaultMesh;
}

void RoadGeneratorAlgorithmCustomScript::Describe(Contract<RoadGeneratorAlgorithmCustomScript>& contract)
{
    using Script = RoadGeneratorAlgorithmCustomScript;
    contract.Name("CustomScript")
        .Base<RoadGeneratorAlgorithmBase>()
        .Member("scriptShortPath", &Script::scriptShortPath, Key{"ScriptPath"})
        .Member("executorVariables", &Script::executorVariables, Key{"ExecutorVariables"});
}

}  // namespace Corvane::Tumbra2
