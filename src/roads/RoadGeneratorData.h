/*
 * Holds the parameter sets of all kinds of road piece side by side, with an enum that chooses the
 * one in use. `RoadGenerator` reaches the chosen set through `Selected`.
 */
#pragma once

#include "physics/records/ItemComponentData.h"
#include "roads/algorithms/RoadGeneratorAlgorithmCorner.h"
#include "roads/algorithms/RoadGeneratorAlgorithmCustomScript.h"
#include "roads/algorithms/RoadGeneratorAlgorithmCustomVertices.h"
#include "roads/algorithms/RoadGeneratorAlgorithmRail.h"
#include "roads/algorithms/RoadGeneratorAlgorithmRoad.h"
#include "roads/algorithms/RoadGeneratorAlgorithmTube.h"
#include "roads/algorithms/RoadGeneratorAlgorithmWoodenBoard.h"

namespace Corvane::Tumbra2 {

// The values serve as indices into the table in `Selected` and the one in
// `RoadGenerator::PhysicsMaterial`. A new kind needs an entry at the same place in both, and a
// name in `Describe`.
enum class RoadGeneratorAlgorithm { Road, Corner, WoodBoard, Rail, Tube, CustomVertices, CustomScript };

void Describe(EnumContract<RoadGeneratorAlgorithm>& contract);

/// The parameters of every kind of road piece, and which kind this is.
struct RoadGeneratorData : ItemComponentData {
    RoadGeneratorAlgorithm generatorAlgorithm = RoadGeneratorAlgorithm::Road;
    RoadGeneratorAlgorithmRoad road;
    RoadGeneratorAlgorithmWoodenBoard woodenBoard;
    RoadGeneratorAlgorithmRail rail;
    RoadGeneratorAlgorithmTube tube;
    RoadGeneratorAlgorithmCorner roadCorner;
    RoadGeneratorAlgorithmCustomVertices customVertices;
    RoadGeneratorAlgorithmCustomScript customScript;

    /// Throws for a value that names no kind.
    RoadGeneratorAlgorithmBase& Selected();

    static void Describe(Contract<RoadGeneratorData>& contract);
};

}  // namespace Corvane::Tumbra2
