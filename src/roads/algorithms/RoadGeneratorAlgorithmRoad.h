#pragma once

#include "roads/algorithms/RoadGeneratorAlgorithmBase.h"

namespace Corvane::Tumbra2 {

/// The stone road: a slab with two rims and a floor that may be hollow. Its sub-meshes are floor, rims and sides.
struct RoadGeneratorAlgorithmRoad final : SlabAlgorithm {
    float concave = 0;  ///< How far the floor lies below the rims.
    float endConcave = 0;

    std::shared_ptr<Mesh> Generate(Item& item) override;

    bool operator==(const RoadGeneratorAlgorithmRoad& other) const { return RecordsEqual(*this, other); }
    std::size_t Hash() const { return HashRecord(*this); }
    static void Describe(Contract<RoadGeneratorAlgorithmRoad>& contract);

private:
    void OnWayPathFailed(Item& item) override;

    SubMeshPieces CreateFloor(const SegmentsInfo& path) const;
    MeshPiece CreateStrip(const SegmentsInfo& path, float inset, bool isSunk) const;
    MeshPiece CreateRamps(const SegmentsInfo& path) const;
    MeshPiece CreateHollowCaps(const SegmentsInfo& path) const;
    MeshPiece CreateRims(const SegmentsInfo& path) const;
    MeshPiece CreateBottom(const SegmentsInfo& path) const;
};

}  // namespace Corvane::Tumbra2
