#pragma once

#include "roads/algorithms/RoadGeneratorAlgorithmBase.h"

namespace Corvane::Tumbra2 {

/// A pipe around the path, or a slice of one: (0, 180) is a half-pipe.
struct RoadGeneratorAlgorithmTube final : PathAlgorithm {
    float radius = 0.5f;  ///< Of the outside. Along a way path the wall follows the path's scale instead.
    float endRadius = 0.5f;
    Float2 slice{0, 360};  ///< Degrees, from +x downward.
    float thickness = 0.05f;
    int rotationSegments = 16;
    bool createCap = true;

    std::shared_ptr<Mesh> Generate(Item& item) override;

    static void Describe(Contract<RoadGeneratorAlgorithmTube>& contract);

private:
    Vector2 Spoke(int index) const;
    float AroundU(int index) const;
    MeshPiece CreateTubeBody(const SegmentsInfo& path, bool isInner) const;
    MeshPiece CreateCap(const SegmentsInfo& path, bool isFront) const;
    MeshPiece CreateTubeSide(const SegmentsInfo& path, bool isFirstSide) const;
};

}  // namespace Corvane::Tumbra2
