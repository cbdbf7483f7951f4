#pragma once

#include "roads/algorithms/RoadGeneratorAlgorithmBase.h"

namespace Corvane::Tumbra2 {

/// Open profiles swept along the path, each a sub-mesh. A profile listed from left to right faces up.
struct RoadGeneratorAlgorithmCustomVertices final : PathAlgorithm {
    struct Vertex {
        Float2 position;
        float uv = 0;
        ExtensionData extensionData;

        static void Describe(Contract<Vertex>& contract);
    };

    struct VerticesArray {
        std::vector<Vertex> customVertices;
        ExtensionData extensionData;

        static void Describe(Contract<VerticesArray>& contract);
    };

    std::vector<VerticesArray> verticesArrays{{{{{-0.5f, 0}, 0}, {{0.5f, 0}, 1}}}};
    bool rotateMainUV = false;  ///< Stored, but not used.

    std::shared_ptr<Mesh> Generate(Item& item) override;
    void FixUVLength() override {}

    static void Describe(Contract<RoadGeneratorAlgorithmCustomVertices>& contract);

private:
    MeshPiece CreateRailBody(const SegmentsInfo& path, const std::vector<Vertex>& profile) const;
};

}  // namespace Corvane::Tumbra2
