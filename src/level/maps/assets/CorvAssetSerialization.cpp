/*
 * Converts textures and meshes between the engine's objects and the records of an asset pack, and
 * sounds from record to engine. Images and sounds are encoded files, and one that fails to decode
 * gives null. Meshes are plain lists, and one whose lists disagree throws `DataError` instead. A
 * mesh has its value lists and indices checked against the vertex count before any range is cut
 * from the indices. The functions share no state and leave their input unchanged.
 */
#include "level/maps/assets/CorvAssetSerialization.h"

#include "engine/audio/AudioClip.h"
#include "engine/render/resources/Mesh.h"
#include "engine/render/resources/Texture.h"

#include <algorithm>
#include <cmath>

namespace Corvane::TME::CorvAssetSerialization {
namespace {

// The view borrows the bytes, so the vector must outlive it.
std::string_view AsText(const FileBytes& bytes)
{
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

std::optional<Image> TryDecode(const FileBytes& file)
{
    try {
        return Image::Decode(AsText(file));
    } catch (const DataError&) {
        return std::nullopt;
    }
}

/// Ties go to the even number, and no side vanishes.
int NearestSide(float pixels)
{
    return std::max(static_cast<int>(std::nearbyint(pixels)), 1);
}

void CheckTriangles(const std::vector<int>& indices, std::size_t vertexCount)
{
    if (indices.size() % 3 != 0)
        throw DataError("{} indices do not make whole triangles", indices.size());
    // A negative index turns into a huge unsigned number in the cast, so the one comparison
    // rejects it too. With 4 vertices, 3 passes while 4 and -1 throw.
    for (const int index : indices)
        if (static_cast<std::size_t>(index) >= vertexCount)
            throw DataError("A mesh of {} vertices has no vertex {}", vertexCount, index);
}

std::vector<int> RangeOf(const CorvMeshDescriptor& subMesh, const std::vector<int>& allIndices)
{
    // Held in 64 bits so that `start + count` cannot overflow. With 9 indices, start 6 and count 3
    // pass; start 6 and count 6 throw, since 12 exceeds 9.
    const std::int64_t start = subMesh.indexStart;
    const std::int64_t count = subMesh.indexCount;
    if (start < 0 || count < 0 || count % 3 != 0 || start + count > std::ssize(allIndices))
        throw DataError("A mesh of {} indices has no {} of them from {} on", allIndices.size(), count, start);
    return {allIndices.begin() + start, allIndices.begin() + start + count};
}

}  // namespace

std::optional<CorvTextureAsset> GetTextureAsset(const Texture* texture, bool linear)
{
    if (!texture)
        return std::nullopt;
    const Image& image = texture->Pixels();
    // Float pixels go to OpenEXR because PNG has no floating-point samples; `hdr` records which of
    // the two was written.
    const bool isHdr = image.Format() == PixelFormat::RgbaFloat;
    const std::string file = isHdr ? image.EncodeExr() : image.EncodePng();
    return CorvTextureAsset{.width = image.Width(),
                            .height = image.Height(),
                            .data = {file.begin(), file.end()},
                            .filterMode = static_cast<int>(texture->filter),
                            .mipChain = texture->hasMipMaps,
                            .hdr = isHdr,
                            .linear = linear};
}

std::shared_ptr<Texture> ConvertTextureAssetToTexture2D(const CorvTextureAsset& textureAsset, int sizeClamp)
{
    constexpr TextureFilter Filters[] = {TextureFilter::Point, TextureFilter::Bilinear, TextureFilter::Trilinear};
    std::optional<Image> image = TryDecode(textureAsset.data);
    if (!image)
        return nullptr;
    auto texture = std::make_shared<Texture>(std::move(*image));
    // 0 to 2 select a filter; any other number throws instead of reading past the table.
    texture->filter = At(Filters, textureAsset.filterMode, "filterMode");
    texture->hasMipMaps = textureAsset.mipChain;
    texture->isLinear = textureAsset.linear;

    // The size that counts is the file's own, whatever the record claims.
    if (std::max(texture->Width(), texture->Height()) <= sizeClamp)
        return texture;
    // Each side is limited on its own: 4000 by 1000 with a clamp of 2048 becomes 2048 by 1000.
    // `ScaleDown` is the one that keeps proportions.
    return ScaleTexture(*texture, std::min(texture->Width(), sizeClamp), std::min(texture->Height(), sizeClamp));
}

std::shared_ptr<Texture> ScaleTexture(const Texture& source, int targetWidth, int targetHeight)
{
    const Image& pixels = source.Pixels();
    Image scaled(targetWidth, targetHeight, pixels.Format());
    // Samples at x / width, so a target 4 wide reads at 0, 0.25, 0.5 and 0.75, and never at 1.
    for (int y = 0; y < targetHeight; ++y)
        for (int x = 0; x < targetWidth; ++x)
            scaled.SetPixel(x, y, pixels.Sample(Vector2(x, y) / Vector2(targetWidth, targetHeight)));
    auto texture = std::make_shared<Texture>(std::move(scaled));
    texture->isLinear = source.isLinear;
    return texture;
}

std::shared_ptr<Texture> ScaleDown(const std::shared_ptr<Texture>& texture, int maxSide)
{
    const Vector2 size(Require(texture).Width(), texture->Height());
    const auto longest = static_cast<float>(maxSide);
    if (std::max(size.x, size.y) <= longest)
        return texture;
    // The longer side becomes `maxSide` and the other follows: 4000 by 1000 at 1000 has aspect 4
    // and gives 1000 by 250. For 8000 by 2 the short side would be 0.25, which `NearestSide` lifts
    // to 1.
    const float aspect = size.x / size.y;
    return aspect >= 1 ? ScaleTexture(*texture, maxSide, NearestSide(longest / aspect))
                       : ScaleTexture(*texture, NearestSide(longest * aspect), maxSide);
}

std::shared_ptr<AudioClip> ConvertAudioCompressedAssetToAudioClip(const CorvAudioCompressedAsset& audioAsset)
{
    try {
        return AudioClip::FromOggVorbis(std::string(AsText(audioAsset.data)));
    } catch (const DataError&) {
        return nullptr;
    }
}

CorvMeshAsset GetMeshAsset(const Mesh& mesh)
{
    CorvMeshAsset asset{.vertices = mesh.vertices, .uvs = mesh.uvs, .normals = mesh.normals, .tangents = mesh.tangents};
    // Ranges are laid end to end: sub-meshes of 6 and 3 indices start at 0 and 6, which matches
    // the joined list that `ConvertMeshAssetToMesh` builds.
    int start = 0;
    for (const std::vector<int>& triangles : mesh.subMeshes) {
        const auto count = static_cast<int>(triangles.size());
        asset.subMeshDescriptors.push_back({start, count, triangles, triangles});
        start += count;
    }
    return asset;
}

std::shared_ptr<Mesh> ConvertMeshAssetToMesh(const CorvMeshAsset& meshAsset)
{
    const std::size_t vertexCount = meshAsset.vertices.size();
    // An empty list means the mesh lacks that attribute; any other must have one value per vertex.
    for (const std::size_t count : {meshAsset.uvs.size(), meshAsset.normals.size(), meshAsset.tangents.size()})
        if (count != 0 && count != vertexCount)
            throw DataError("A mesh of {} vertices has a list of values for {}", vertexCount, count);

    // Joined in full before any range is cut, since a range may reach into the triangles of a
    // later sub-mesh.
    std::vector<int> allIndices;
    for (const CorvMeshDescriptor& subMesh : meshAsset.subMeshDescriptors) {
        CheckTriangles(subMesh.indices, vertexCount);
        CheckTriangles(subMesh.subMeshTriangles, vertexCount);
        allIndices.insert(allIndices.end(), subMesh.subMeshTriangles.begin(), subMesh.subMeshTriangles.end());
    }

    auto mesh = std::make_shared<Mesh>();
    mesh->vertices = meshAsset.vertices;
    mesh->uvs = meshAsset.uvs;
    mesh->normals = meshAsset.normals;
    mesh->tangents = meshAsset.tangents;
    std::size_t taken = 0;
    for (const CorvMeshDescriptor& subMesh : meshAsset.subMeshDescriptors) {
        // Each range is copied, so ranges that overlap would let a small file ask for any amount of memory.
        taken += mesh->subMeshes.emplace_back(RangeOf(subMesh, allIndices)).size();
        if (taken > allIndices.size())
            throw DataError("The sub-meshes of a mesh of {} indices overlap", allIndices.size());
    }
    return mesh;
}

}  // namespace Corvane::TME::CorvAssetSerialization
