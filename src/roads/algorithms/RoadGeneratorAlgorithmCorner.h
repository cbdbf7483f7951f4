#pragma once

#include "roads/algorithms/RoadGeneratorAlgorithmBase.h"

#include <span>

namespace Corvane::Tumbra2 {

/// Which edges of a corner tile are closed by a rim, and which of its corners carry a post.
struct Corner {
    bool p0 = false, p1 = false, p2 = false, p3 = false;  ///< Posts: front left, front right, back left, back right.
    bool l0 = true, l1 = true, l2 = true, l3 = true;      ///< Edges: front (+z), left, right, back.
    ExtensionData extensionData;

    /// The posts, then the edges. Fewer than eight flags change nothing.
    void SetCorner(std::span<const bool> corners);
    std::array<bool, 8> GetCorners() const { return {p0, p1, p2, p3, l0, l1, l2, l3}; }

    static void Describe(Contract<Corner>& contract);
};

/// A square stone tile, centred on its item, where roads meet: a bend, a junction or a dead end.
/// Its sub-meshes are floor, rims and sides.
struct RoadGeneratorAlgorithmCorner final : RoadGeneratorAlgorithmBase {
    Corner corner;
    float size = 1;
    float thickness = 1;
    bool createCap = true;
    bool rotateMainUV = false;
    Float2 mainUVOffset;
    float concave = 0;

    std::shared_ptr<Mesh> Generate(Item& item) override;
    Trans GetCloneTransform(Item&) override { return Trans::Identity(); }
    void RandomMainUV();

    static void Describe(Contract<RoadGeneratorAlgorithmCorner>& contract);
};

}  // namespace Corvane::Tumbra2
