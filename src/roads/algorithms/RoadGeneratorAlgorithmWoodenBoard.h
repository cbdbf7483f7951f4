#pragma once

#include "roads/algorithms/RoadGeneratorAlgorithmBase.h"

namespace Corvane::Tumbra2 {

/// A plain plank. `endWidth` is stored, but does not shape it.
struct RoadGeneratorAlgorithmWoodenBoard final : SlabAlgorithm {
    RoadGeneratorAlgorithmWoodenBoard() { thickness = 0.1f; }

    std::shared_ptr<Mesh> Generate(Item& item) override;

    bool operator==(const RoadGeneratorAlgorithmWoodenBoard& other) const { return RecordsEqual(*this, other); }
    std::size_t Hash() const { return HashRecord(*this); }
    static void Describe(Contract<RoadGeneratorAlgorithmWoodenBoard>& contract);

private:
    MeshPiece CreateTopAndBottom(const SegmentsInfo& path) const;
};

}  // namespace Corvane::Tumbra2
