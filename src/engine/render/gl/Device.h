#pragma once

#include "engine/render/gl/GpuMesh.h"
#include "engine/render/gl/GpuTexture.h"
#include "engine/render/gl/Program.h"
#include "engine/render/gl/UploadCache.h"
#include "engine/render/resources/Material.h"

#include <map>
#include <set>

namespace Corvane::Engine {

enum class Wrap { Repeat, Clamp };
/// Colours are premultiplied, so that `Over` also adds: with an alpha of 0.
enum class Blending { None, Over, OverKeepingAlpha };
enum class DepthUse { None, Test, TestAndWrite };
enum class Faces { Both, Front, FrontOfMirrored };

struct PixelRect {
    glm::ivec2 min;
    glm::ivec2 max;
};

/// The OpenGL context, and all that has been uploaded to it or compiled for it.
class Device {
public:
    TriangleStream stream;

    Device();

    /// Releases the copies of the meshes and textures that are gone.
    void DropOrphans();
    const GpuMesh& Uploaded(const Mesh& mesh) { return _meshes.Get(mesh.stamp, mesh); }

    /// Starts using the material's program, and gives it its values: those of the pass, then the material's own, the
    /// global ones, the shader's defaults.
    const Program& Use(const Material& material, const Properties& pass);
    /// A GLSL file that has no material.
    const Program& Use(const std::string& source);
    void SetTexture(const Program& program, PropertyId id, const Texture& texture, Wrap wrap);

    static void SetState(Blending blending, DepthUse depth);
    static void SetFaces(Faces faces);
    static void SetClip(std::optional<PixelRect> clip);
    static void SetDepthBias(bool isOn);
    /// To transparent black, and the depth to the farthest unless it is shared with a picture already drawn.
    static void Clear(bool isDepthToo = true);
    static void Finish();
    /// Covers the target with the program in use.
    void Fill(const RenderTarget& target, Blending blending = Blending::None);

private:
    const Program& Variant(const Shader& shader, std::uint32_t keywordBits);
    const Texture& StandIn(const Material& material, PropertyId id) const;

    UploadCache<GpuMesh> _meshes;
    UploadCache<GpuTexture> _textures;
    std::map<std::string, std::map<std::uint32_t, Program>> _programs;
    std::set<std::string> _brokenSources;
    GlName _samplers[3][2];  ///< By filter and wrap.
    GpuMesh _cover;
    Texture _white, _flatNormal;
};

}  // namespace Corvane::Engine
