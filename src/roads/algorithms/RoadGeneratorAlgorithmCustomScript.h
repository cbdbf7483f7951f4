#pragma once

#include "level/records/ExecutorData.h"
#include "roads/algorithms/RoadGeneratorAlgorithmBase.h"

namespace Corvane::Tumbra2 {

/// A piece that a script would shape. It keeps the script's name and variables, and shows the map's default mesh.
struct RoadGeneratorAlgorithmCustomScript final : RoadGeneratorAlgorithmBase {
    std::string scriptShortPath;
    std::vector<ExecutorVariable> executorVariables;

    std::shared_ptr<Mesh> Generate(Item&) override;
    Trans GetCloneTransform(Item&) override { return {}; }

    static void Describe(Contract<RoadGeneratorAlgorithmCustomScript>& contract);
};

}  // namespace Corvane::Tumbra2
