#pragma once

#include "level/maps/assets/Payloads.h"

/// Between the payloads of an asset pack and the engine's textures, sounds and meshes.
namespace Corvane::TME::CorvAssetSerialization {

/// None for no texture.
std::optional<CorvTextureAsset> GetTextureAsset(const Texture* texture, bool linear);
/// A side beyond `sizeClamp` is squeezed to it, whatever the other side is.
/// Null when the file is damaged, or larger than an image can be.
std::shared_ptr<Texture> ConvertTextureAssetToTexture2D(const CorvTextureAsset& textureAsset, int sizeClamp);

/// A new texture, without mip maps.
std::shared_ptr<Texture> ScaleTexture(const Texture& source, int targetWidth, int targetHeight);
/// Keeps the proportions. The texture itself where it fits.
std::shared_ptr<Texture> ScaleDown(const std::shared_ptr<Texture>& texture, int maxSide);

/// Null when the file is damaged.
std::shared_ptr<AudioClip> ConvertAudioCompressedAssetToAudioClip(const CorvAudioCompressedAsset& audioAsset);

CorvMeshAsset GetMeshAsset(const Mesh& mesh);
/// Throws `DataError` for an index, a range or a list that does not fit the vertices.
std::shared_ptr<Mesh> ConvertMeshAssetToMesh(const CorvMeshAsset& meshAsset);

}  // namespace Corvane::TME::CorvAssetSerialization
