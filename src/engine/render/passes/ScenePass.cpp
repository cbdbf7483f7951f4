/*
 * Draws a view's meshes, decals and particles with the lamps and shadows that fall on them.
 * Gathering sorts what is visible into opaque and transparent pieces; the opaque ones are drawn
 * first, then decals over them, then the transparent ones. Programs are chosen through the view's
 * shared values, whose lamp keywords change from draw to draw. Pieces point into the view's
 * meshes, so that list must stay as it is until drawing ends. Preparation is a separate step that
 * makes programs ahead of their first real use.
 */
#include "engine/render/passes/ScenePass.h"

#include "engine/render/objects/DecalProjector.h"
#include "engine/render/passes/ParticleGeometry.h"

#include <glm/matrix.hpp>

#include <algorithm>

namespace Corvane::Engine {
namespace {

constexpr float SmallestShownAngle = 0.004f;  // Radians; about a pixel.
// A decal's box is centred across its direction, but begins at the projector and reaches forward
// from it.
constexpr Bounds DecalSpace{{-0.5f, -0.5f, 0}, {0.5f, 0.5f, 1}};

const PropertyId TwoSided("_TwoSided"), DrawOrder("_DrawOrder"), LampNumbers("uLamps");
const PropertyId WorldToDecal("uWorldToDecal"), DecalForward("uDecalForward"), DecalRight("uDecalRight");

bool Overlap(const Bounds& a, const Bounds& b)
{
    return glm::all(glm::lessThanEqual(a.min, b.max)) && glm::all(glm::lessThanEqual(b.min, a.max));
}

/// None for a box that reaches behind the camera.
std::optional<PixelRect> PixelsOf(const Bounds& box, const View& view)
{
    Vector2 low(1), high(-1);
    for (int corner = 0; corner < 8; ++corner) {
        // The bits of the number pick the sides: corner 5, binary 101, takes the largest x and z
        // and the smallest y.
        const Vector3 point = glm::mix(box.min, box.max, glm::bvec3(corner & 1, corner & 2, corner & 4));
        const Vector4 clip = view.worldToClip * Vector4(point, 1);
        // Dividing by such a w would give a false place on the screen. With no rectangle, the
        // decal is drawn without a clip.
        if (clip.w <= 0)
            return std::nullopt;
        const Vector2 place = glm::clamp(Vector2(clip) / clip.w, -1.0f, 1.0f);
        low = glm::min(low, place);
        high = glm::max(high, place);
    }
    const Vector2 half = Vector2(view.size.width, view.size.height) * 0.5f;
    // Rounded outward, so that no pixel at the rim is lost: in a view 1920 wide, -0.5 to 0.2503
    // becomes 480 to 1201.
    return PixelRect{glm::floor((low + 1.0f) * half), glm::ceil((high + 1.0f) * half)};
}

std::vector<const DecalProjector*> DecalsInOrder(const View& view)
{
    std::vector<const DecalProjector*> decals;
    // Decals without a material are dropped here, which lets the sort and DrawDecal use it
    // unchecked.
    for (const DecalProjector* decal : DecalProjector::All())
        if (decal->material && view.Shows(*decal))
            decals.push_back(decal);
    std::ranges::stable_sort(decals, {}, [](const auto* decal) { return decal->material->GetFloat(DrawOrder); });
    return decals;
}

void SetStateFor(bool isTransparent)
{
    // Transparent pieces leave the depth alone, so one does not hide another that is drawn after
    // it.
    Device::SetState(isTransparent ? Blending::Over : Blending::None,
                     isTransparent ? DepthUse::Test : DepthUse::TestAndWrite);
}

}  // namespace

ScenePass::ScenePass(Device& device, View& view, const ShadowMap& shadows)
    : _device(device), _view(view), _shadows(shadows), _lamps(view)
{
}

void ScenePass::Prepare(PreparedMaterials& prepared)
{
    const Properties& values = _view.values;
    const std::array conditions{values.IsKeywordOn("SHADOWS"), values.IsKeywordOn("WET"), values.IsKeywordOn("SNOW")};
    // The keywords select other programs, so a change of any of the three makes every material due
    // again.
    if (conditions != prepared.conditions)
        prepared = {{}, conditions};

    // Drivers finish a program at its first drawing, so each draws something that has no size. The variants for lamps
    // are made even while there are none: a lamp that comes on in play, with a ball or a station, would otherwise
    // stall that frame by tens of milliseconds for each.
    for (const PlacedMesh& placed : _view.meshes) {
        for (int slot = 0; slot < placed.SubMeshCount(); ++slot) {
            const Material* material = placed.renderer->materials[slot].get();
            if (!material || !prepared.materials.insert(material).second)
                continue;
            SetStateFor(material->IsTransparent());
            // Counts of 0, 2 and 4 reach each state of the lamp keywords: none, TWO_LAMPS and
            // FOUR_LAMPS.
            for (int lamps = 0; lamps <= Lamps::MostOnOneMesh; lamps += 2) {
                Use(*material, {lamps}).Set(Uniforms::Model, ComposeMatrix({}, {}, Vector3(0)));
                placed.mesh->Draw(slot, slot + 1);
            }
        }
    }
}

int ScenePass::Draw()
{
    // Gather appends to the lists and the triangle count only grows, so one ScenePass serves one
    // call of Draw.
    Gather();
    SetStateFor(false);
    for (const Piece& piece : _opaque)
        DrawPiece(piece);

    // Decals lie on surfaces that are already there, so they keep the alpha those wrote and do not
    // write depth.
    Device::SetState(Blending::OverKeepingAlpha, DepthUse::Test);
    for (const DecalProjector* decal : DecalsInOrder(_view))
        DrawDecal(*decal);

    SetStateFor(true);
    for (const Piece& piece : _transparent)
        DrawPiece(piece);
    return _triangles;
}

void ScenePass::Gather()
{
    const Vector3 eye = _view.eye.position;
    for (const PlacedMesh& placed : _view.meshes) {
        const Bounds& bounds = placed.bounds;
        // This is 0 when the eye is inside the box, so the test of size below cannot drop that
        // mesh.
        const float nearest = glm::distance(eye, glm::clamp(eye, bounds.min, bounds.max));
        if (placed.renderer->shadows == ShadowCasting::ShadowsOnly || !_view.frustum.Touches(bounds) ||
            glm::length(bounds.Size()) < nearest * SmallestShownAngle)
            continue;
        // A wide sheet, such as water, goes behind the small things on it.
        const float farthest = glm::length(glm::max(glm::abs(bounds.min - eye), glm::abs(bounds.max - eye)));
        // An empty slot is still drawn, with the placeholder.
        for (int slot = 0; slot < placed.SubMeshCount(); ++slot) {
            const std::shared_ptr<Material>& own = placed.renderer->materials[slot];
            const Material& material = own ? *own : _placeholder;
            if (material.IsTransparent())
                _transparent.push_back({farthest, &material, &placed, slot});
            else
                _opaque.push_back({(nearest + farthest) / 2, &material, &placed, slot});
        }
    }
    for (const ParticleSystem* system : ParticleSystem::All())
        if (system->isVisible && !system->Particles().empty() && _view.Shows(*system))
            _transparent.push_back({.distance = glm::distance(eye, system->GetTransform().Position()),
                                    .material = system->material ? system->material.get() : &_placeholder,
                                    .particles = system});

    std::ranges::stable_sort(_opaque, std::less(), &Piece::distance);  // What is hidden is then not shaded.
    // Far to near, as blending needs. Being stable, the sort keeps pieces at equal distance in the
    // order they were gathered, so they do not swap between pictures.
    std::ranges::stable_sort(_transparent, std::greater(), &Piece::distance);
}

const Program& ScenePass::Use(const Material& material, const Lamps::Choice& lamps)
{
    // The keywords must be set before the device picks a program by them. The uniforms are set
    // again each time, because the program may differ from the last one.
    Lamps::SetKeywords(_view.values, lamps.count);
    const Program& program = _device.Use(material, _view.values);
    program.Set(Uniforms::WorldToClip, _view.worldToClip);
    program.Set(LampNumbers, lamps.numbers);
    _shadows.Bind(program);
    return program;
}

void ScenePass::DrawPiece(const Piece& piece)
{
    if (const PlacedMesh* placed = piece.placed) {
        Use(*piece.material, _lamps.ChooseFor(placed->bounds)).Set(Uniforms::Model, placed->matrix);
        Device::SetFaces(placed->ShownFaces(piece.material->GetFloat(TwoSided) != 0));
        _triangles += placed->mesh->Draw(piece.subMesh, piece.subMesh + 1);
        return;
    }
    AddParticles(_device.stream, *piece.particles, _view);
    // All particles may have been out of view, in which case the stream is still empty.
    if (_device.stream.indices.empty())
        return;
    // Counted before the drawing, which clears the stream.
    _triangles += static_cast<int>(_device.stream.indices.size() / 3);
    // The vertices are already in world space, and particles take no lamps.
    Use(*piece.material, {}).Set(Uniforms::Model, Matrix4());
    Device::SetFaces(Faces::Both);
    _device.stream.DrawAndClear();
}

/// Draws the surfaces within its box once more.
void ScenePass::DrawDecal(const DecalProjector& decal)
{
    const Matrix4 toWorld = decal.GetTransform().DrawnMatrix() * ComposeMatrix({}, {}, decal.size);
    const Bounds box = DecalSpace.Transformed(toWorld);
    if (!_view.frustum.Touches(box))
        return;
    // Lamps are chosen once for the decal's box, not for each mesh under it, so one program serves
    // the whole loop.
    const Program& program = Use(*decal.material, _lamps.ChooseFor(box));
    program.Set(WorldToDecal, glm::inverse(toWorld));
    program.Set(DecalRight, Vector4(Normalized(toWorld[0]), 0));
    program.Set(DecalForward, Vector4(Normalized(toWorld[2]), 0));
    Device::SetClip(PixelsOf(box, _view));
    for (const Piece& piece : _opaque) {
        // Never null here, since particle systems go only to the transparent list.
        const PlacedMesh& placed = *piece.placed;
        if (!placed.renderer->receivesDecals || !Overlap(box, placed.bounds))
            continue;
        program.Set(Uniforms::Model, placed.matrix);
        Device::SetFaces(placed.ShownFaces(false));
        placed.mesh->Draw(piece.subMesh, piece.subMesh + 1);
    }
    // Otherwise the next decal's meshes or the transparent pieces could be cut to this rectangle.
    Device::SetClip(std::nullopt);
}

}  // namespace Corvane::Engine
