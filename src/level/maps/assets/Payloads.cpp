/*
 * Lets each stored payload turn itself into an engine object through `CorvAssetSerialization`, and
 * names the members it is stored under. Failures differ by kind: a damaged texture or sound gives
 * null, while a mesh gives null for too many vertices but throws for lists that do not fit
 * together. Nothing is cached here, so each call converts afresh.
 */
#include "level/maps/assets/Payloads.h"

#include "engine/core/Log.h"
#include "level/maps/assets/CorvAssetSerialization.h"

namespace Corvane::TME {

std::shared_ptr<Texture> CorvTextureAsset::ToTexture(int sizeClamp) const
{
    return CorvAssetSerialization::ConvertTextureAssetToTexture2D(*this, sizeClamp);
}

std::shared_ptr<AudioClip> CorvAudioCompressedAsset::ToAudioClip() const
{
    return CorvAssetSerialization::ConvertAudioCompressedAssetToAudioClip(*this);
}

std::shared_ptr<Mesh> CorvMeshAsset::ToMesh() const
{
    // The limit is inclusive: 100,000 vertices convert, 100,001 give null. It is tested first, so
    // an oversized mesh is neither checked nor copied.
    if (vertices.size() <= MostVertices)
        return CorvAssetSerialization::ConvertMeshAssetToMesh(*this);
    Log::Info("vertices: {} STOP", vertices.size());
    return nullptr;
}

void CorvTextureAsset::Describe(Contract<CorvTextureAsset>& contract)
{
    contract.Member("width", &CorvTextureAsset::width)
        .Member("height", &CorvTextureAsset::height)
        .Member("data", &CorvTextureAsset::data)
        .Member("filterMode", &CorvTextureAsset::filterMode)
        .Member("mipChain", &CorvTextureAsset::mipChain)
        .Member("hdr", &CorvTextureAsset::hdr)
        .Member("linear", &CorvTextureAsset::linear);
}

void CorvAudioCompressedAsset::Describe(Contract<CorvAudioCompressedAsset>& contract)
{
    contract.Member("data", &CorvAudioCompressedAsset::data);
}

// `ConvertMeshAssetToMesh` needs both the range and the triangles: the joined triangle lists
// supply the indices, and the range picks from them.
void CorvMeshDescriptor::Describe(Contract<CorvMeshDescriptor>& contract)
{
    contract.Member("indexStart", &CorvMeshDescriptor::indexStart)
        .Member("indexCount", &CorvMeshDescriptor::indexCount)
        .Member("subMeshTriangles", &CorvMeshDescriptor::subMeshTriangles)
        .Member("indices", &CorvMeshDescriptor::indices);
}

void CorvMeshAsset::Describe(Contract<CorvMeshAsset>& contract)
{
    contract.Member("vertices", &CorvMeshAsset::vertices)
        .Member("subMeshDescriptors", &CorvMeshAsset::subMeshDescriptors)
        .Member("uvs", &CorvMeshAsset::uvs)
        .Member("normals", &CorvMeshAsset::normals)
        .Member("tangents", &CorvMeshAsset::tangents);
}

}  // namespace Corvane::TME
