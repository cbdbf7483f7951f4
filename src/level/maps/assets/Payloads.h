#pragma once

// Textures, sounds and meshes as an asset pack holds them. CorvAssetSerialization.h converts them.

#include "engine/serial/Contract.h"
#include "framework/Namespaces.h"

namespace Corvane::Engine {
class AudioClip;
class Texture;
struct Mesh;
}  // namespace Corvane::Engine

namespace Corvane::TME {

using FileBytes = std::vector<std::uint8_t>;

struct CorvTextureAsset {
    int width = 0;
    int height = 0;
    FileBytes data;      ///< PNG, or OpenEXR where `hdr`.
    int filterMode = 1;  ///< Point, bilinear, trilinear.
    bool mipChain = true;
    bool hdr = false;
    bool linear = false;

    std::shared_ptr<Texture> ToTexture(int sizeClamp) const;
    static void Describe(Contract<CorvTextureAsset>& contract);
};

struct CorvAudioCompressedAsset {
    FileBytes data;  ///< Ogg Vorbis.

    std::shared_ptr<AudioClip> ToAudioClip() const;
    static void Describe(Contract<CorvAudioCompressedAsset>& contract);
};

/// A sub-mesh. What it draws is its range of the triangle lists of all sub-meshes, laid end to end.
struct CorvMeshDescriptor {
    int indexStart = 0;
    int indexCount = 0;
    std::vector<int> subMeshTriangles;
    std::vector<int> indices;  ///< The triangles once more.

    static void Describe(Contract<CorvMeshDescriptor>& contract);
};

struct CorvMeshAsset {
    static constexpr std::size_t MostVertices = 100'000;

    std::vector<Vector3> vertices;
    std::vector<CorvMeshDescriptor> subMeshDescriptors;
    std::vector<Vector2> uvs;
    std::vector<Vector3> normals;
    std::vector<Vector4> tangents;

    /// Null, and logged, when it has too many vertices.
    std::shared_ptr<Mesh> ToMesh() const;
    static void Describe(Contract<CorvMeshAsset>& contract);
};

}  // namespace Corvane::TME
