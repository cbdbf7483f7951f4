/*
 * Sweeps user-defined open profiles along a sampled path and describes the nested vertex records
 * to their contracts. Generate samples the path once and passes it to CreateRailBody for each
 * profile, so all profiles follow the same points. The order of the profiles becomes the order of
 * the sub-meshes.
 */
#include "roads/algorithms/RoadGeneratorAlgorithmCustomVertices.h"

namespace Corvane::Tumbra2 {

using Algorithm = RoadGeneratorAlgorithmCustomVertices;

void Algorithm::Vertex::Describe(Contract<Vertex>& contract)
{
    contract.Name("Vertex")
        .Member("position", &Vertex::position, Key{"Position"})
        .Member("uv", &Vertex::uv, Key{"UV"})
        .Extension(&Vertex::extensionData);
}

void Algorithm::VerticesArray::Describe(Contract<VerticesArray>& contract)
{
    contract.Name("VerticesArray")
        .Member("customVertices", &VerticesArray::customVertices, Key{"Vertices"})
        .Extension(&VerticesArray::extensionData);
}

std::shared_ptr<Mesh> Algorithm::Generate(Item& item)
{
    const SegmentsInfo path = SamplePath(item);
    std::vector<SubMeshPieces> subMeshes;
    for (const VerticesArray& profile : verticesArrays)
        subMeshes.push_back({CreateRailBody(path, profile.customVertices)});
    return MeshUtil::CombineMeshes(subMeshes);
}

void Algorithm::Describe(Contract<Algorithm>& contract)
{
    DescribePath(contract, "CustomVertices")
        .Member("verticesArrays", &Algorithm::verticesArrays, Key{"VerticesArray"})
        .Member("rotateMainUV", &Algorithm::rotateMainUV, Key{"RotateMainUV"});
}

MeshPiece Algorithm::CreateRailBody(const SegmentsInfo& path, const std::vector<Vertex>& profile) const
{
    return MeshUtil::Sweep(
        path,
        [&](MeshPiece& body, const SegmentsInfo::Point& point) {
            // Each path point adds one row with as many vertices as the profile, which is what
            // lets the joining step below address both rows by the same index.
            for (const Vertex& vertex : profile)
                body.Add(point.Place(vertex.position), Vector2(vertex.uv, point.uvPosition) + Vector2(mainUVOffset));
        },
        [&](std::vector<int>& triangles, int near, int far) {
            // The signed size matters: a profile of no vertices or one gives no quads, and one of
            // two gives a single quad between rows.
            for (int index = 0; index + 1 < std::ssize(profile); ++index)
                MeshUtil::CreateQuad(triangles, near + index, near + index + 1, far + index, far + index + 1);
        });
}

}  // namespace Corvane::Tumbra2
