/*
 * Draws the depth of shadow casters as the sun sees them, and hands the result to the programs
 * that shade the scene. A square map is fitted around a place ahead of the camera, and its matrix
 * serves both the drawing and the later lookup. Draw must therefore run before Bind in each
 * picture, and before programs are chosen with the view's values.
 */
#include "engine/render/passes/ShadowMap.h"

#include <glm/ext/matrix_clip_space.hpp>

namespace Corvane::Engine {
namespace {

constexpr int Sides[] = {512, 1024, 2048};  // By `ShadowResolution`.
constexpr int LargePictureHeight = 1200;    // Above it, the side is doubled.
constexpr float ReachTowardSun = 80;        // Metres.
constexpr float SmallestCaster = 2;         // Texels.

const PropertyId ShadowSampler("uShadowMap"), WorldToShadow("uWorldToShadow");

/// The map covers a ball of that radius ahead of the camera, and moves by whole texels so that edges do not crawl.
Matrix4 FitToView(const View& view, float radius, float texel)
{
    // Height counts for less, so looking up or down moves the map less far from the ground around
    // the camera.
    const Vector3 ahead = view.eye.rotation * Axis::Forward * Vector3(1, 0.6f, 1);
    const Quaternion toSunSpace = Inverse(view.sun->GetTransform().Rotation());
    // Snapped in the sun's space, where the texels lie: a radius of 25 and a side of 1024 give
    // steps of about 0.049.
    const Vector3 center = glm::round(toSunSpace * (view.eye.position + ahead * radius * 0.8f) / texel) * texel;
    return glm::orthoLH_NO(-radius, radius, -radius, radius, -ReachTowardSun, radius * 1.5f) *
           ComposeMatrix(-center, toSunSpace, Vector3(1));
}

/// Opaque sub-meshes that follow each other take one drawing.
void DrawCaster(const PlacedMesh& placed)
{
    const auto casts = [&](int slot) {
        const Material* material = placed.renderer->materials[slot].get();
        // An empty slot casts, just as the scene draws it with a placeholder.
        return !material || !material->IsTransparent();
    };
    // Of four slots with only the third transparent, this draws 0 to 2, steps over slot 2, then
    // draws 3 to 4.
    for (int first = 0, end = 0; first < placed.SubMeshCount(); first = ++end) {
        while (end < placed.SubMeshCount() && casts(end))
            ++end;
        if (end > first)
            placed.mesh->Draw(first, end);
    }
}

}  // namespace

void ShadowMap::Draw(Device& device, View& view)
{
    // The keyword also guards `view.sun`, which is used unchecked below.
    if (!view.values.IsKeywordOn("SHADOWS"))
        return;
    const int side = At(Sides, view.sun->shadowResolution) * (view.size.height > LargePictureHeight ? 2 : 1);
    const float radius = std::max(view.atmosphere.shadowDistance, 1.0f) / 2;
    const float texel = 2 * radius / side;
    _worldToClip = FitToView(view, radius, texel);
    view.values.SetVector("uShadowTexel", {1.0f / side, texel, 0, 0});

    _target.Reserve({side, side}, TargetFormat::Depth);
    _target.Bind();
    Device::Clear();
    Device::SetState(Blending::None, DepthUse::TestAndWrite);
    Device::SetDepthBias(true);
    const Program& program = device.Use("Depth");
    program.Set(Uniforms::WorldToClip, _worldToClip);

    // The sun's own volume, not the camera's: a caster out of view can still throw its shadow into
    // it.
    const Frustum frustum(_worldToClip);
    for (const PlacedMesh& placed : view.meshes) {
        const ShadowCasting casting = placed.renderer->shadows;
        if (casting == ShadowCasting::Off || !frustum.Touches(placed.bounds) ||
            glm::length(placed.bounds.Size()) < SmallestCaster * texel)
            continue;
        program.Set(Uniforms::Model, placed.matrix);
        Device::SetFaces(placed.ShownFaces(casting == ShadowCasting::TwoSided));
        DrawCaster(placed);
    }
    // Left on, the bias would shift the depth of whatever is drawn next.
    Device::SetDepthBias(false);
}

void ShadowMap::Bind(const Program& program) const
{
    program.SetTexture(ShadowSampler, _target.TextureName());
    program.Set(WorldToShadow, _worldToClip);
}

}  // namespace Corvane::Engine
