#include "engine/render/passes/TemporalSmoothing.h"

#include "engine/render/passes/Bloom.h"

#include <glm/matrix.hpp>

namespace Corvane::Engine {
namespace {

constexpr int ShiftsInTurn = 16;
constexpr float JumpDistance = 2;    // Metres in one picture: a cut, a respawn or a teleport, not a motion.
constexpr float JumpCosine = 0.87f;  // Of the angle that the view turned by in one picture: 30 degrees.

const PropertyId History("uHistory"), Depth("uDepth"), Motion("uMotion"), Reprojection("uReprojection"),
    Shift("uShift"), LastModel("uLastModel"), LastWorldToClip("uLastWorldToClip"),
    SteadyWorldToClip("uSteadyWorldToClip");

/// Evenly spread over 0..1 however many are taken.
float Radical(int index, int base)
{
    float value = 0, digit = 1.0f / base;
    for (; index > 0; index /= base, digit /= base)
        value += static_cast<float>(index % base) * digit;
    return value;
}

}  // namespace

Vector2 TemporalSmoothing::NextShift() const
{
    const int index = _frame % ShiftsInTurn + 1;
    return Vector2(Radical(index, 2), Radical(index, 3)) - 0.5f;
}

bool TemporalSmoothing::IsJump(const View& view) const
{
    return glm::distance(view.eye.position, _lastEye.position) > JumpDistance ||
           glm::dot(view.eye.rotation * Axis::Forward, _lastEye.rotation * Axis::Forward) < JumpCosine;
}

const RenderTarget& TemporalSmoothing::Draw(Device& device, const View& view, const RenderTarget& scene,
                                            const RenderTarget& picture)
{
    RenderTarget& steady = _history[_frame % 2];
    const RenderTarget& last = _history[(_frame + 1) % 2];
    if (steady.Size() != view.size || last.Size() != view.size || IsJump(view))
        _hasHistory = false;
    steady.Reserve(view.size, TargetFormat::Light);
    _history[(_frame + 1) % 2].Reserve(view.size, TargetFormat::Light);
    DrawMotion(device, view, scene);

    const Program& program = device.Use("Post/Temporal");
    program.SetTexture(History, last.TextureName());
    program.SetTexture(Depth, scene.DepthName());
    program.SetTexture(Motion, _motion.TextureName());
    program.Set(Reprojection, _lastWorldToClip * glm::inverse(view.worldToClip));
    const Vector2 shift = view.shift * 2.0f / Vector2(view.size.width, view.size.height);
    program.Set(Shift, Vector4(shift, _hasHistory, 0));
    Filter(device, program, picture, steady);

    _hasHistory = true;
    _lastEye = view.eye;
    _lastWorldToClip = view.steadyWorldToClip;
    _frame = (_frame + 1) % (2 * ShiftsInTurn);
    return steady;
}

/// Where a mesh moved since the last picture, how far each of its pixels went; elsewhere the camera's motion alone
/// tells, from the depth. A mesh is known by its renderer: one made where another died meets its matrix, and is
/// followed to that place for a picture, which the clamp makes harmless.
void TemporalSmoothing::DrawMotion(Device& device, const View& view, const RenderTarget& scene)
{
    _motion.Reserve(view.size, TargetFormat::Light);
    _motion.ShareDepth(scene);
    _motion.Bind();
    Device::Clear(false);
    const Program* program = nullptr;
    _matrices.clear();
    for (const PlacedMesh& placed : view.meshes) {
        _matrices.emplace(placed.renderer, placed.matrix);
        const auto last = _lastMatrices.find(placed.renderer);
        if (last == _lastMatrices.end() || last->second == placed.matrix ||
            placed.renderer->shadows == ShadowCasting::ShadowsOnly || !view.frustum.Touches(placed.bounds))
            continue;
        if (!program) {
            program = &device.Use("Post/Motion");
            program->Set(Uniforms::WorldToClip, view.worldToClip);
            program->Set(SteadyWorldToClip, view.steadyWorldToClip);
            program->Set(LastWorldToClip, _lastWorldToClip);
            Device::SetState(Blending::None, DepthUse::Test);
            Device::SetFaces(Faces::Both);
        }
        program->Set(Uniforms::Model, placed.matrix);
        program->Set(LastModel, last->second);
        for (int slot = 0; slot < placed.SubMeshCount(); ++slot)
            if (const Material* material = placed.renderer->materials[slot].get();
                material && !material->IsTransparent())
                placed.mesh->Draw(slot, slot + 1);
    }
    std::swap(_lastMatrices, _matrices);
}

}  // namespace Corvane::Engine
