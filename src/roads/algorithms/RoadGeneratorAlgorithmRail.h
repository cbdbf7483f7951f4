#pragma once

#include "roads/algorithms/RoadGeneratorAlgorithmBase.h"

namespace Corvane::Tumbra2 {

/// Steel rails: thin round bars beside the path.
struct RoadGeneratorAlgorithmRail final : PathAlgorithm {
    std::vector<Float2> offsets{{-0.38f, 0}, {0.38f, 0}};  ///< The centre of each bar in the cross-section.
    int rotationSegments = 8;
    float rotationOffset = 0;  ///< Degrees by which each bar is turned about itself.
    bool createCap = true;
    float radius = 0.06f;

    std::shared_ptr<Mesh> Generate(Item& item) override;

    static void Describe(Contract<RoadGeneratorAlgorithmRail>& contract);

private:
    Vector2 Spoke(int index) const;
    MeshPiece CreateCap(const SegmentsInfo::Point& end, Vector2 center, bool isFront) const;
    MeshPiece CreateRailBody(const SegmentsInfo& path, Vector2 center) const;
};

}  // namespace Corvane::Tumbra2
