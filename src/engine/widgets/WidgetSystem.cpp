/*
 * Connects the widgets to the frame through three subscriptions: host input goes to the pointer
 * router, the stage's late update lays out the root canvases, and the overlay's draw submits the
 * meshes. Drawing first gathers the meshes of all shown graphics in pixels, each with its clip,
 * and submits them only afterwards. The two steps are apart because gathering may have to be done
 * over when the glyph atlas is full.
 */
#include "engine/widgets/WidgetSystem.h"

#include "engine/host/Host.h"
#include "engine/scene/Stage.h"
#include "engine/widgets/graphics/Graphic.h"
#include "engine/widgets/layout/Canvas.h"
#include "engine/widgets/layout/ShownWidgets.h"
#include "engine/widgets/text/GlyphAtlas.h"

namespace Corvane::Engine {
namespace {

struct PlacedMesh {
    WidgetMesh mesh;  ///< In pixels.
    Area clip;
};

void Place(Graphic& graphic, const ShownWidget& widget, std::vector<PlacedMesh>& placed)
{
    const Matrix4 toScreen = graphic.GetTransform().DrawnMatrix();
    for (WidgetMesh& mesh : graphic.Meshes()) {
        for (OverlayVertex& vertex : mesh.vertices) {
            vertex.position = toScreen * Vector4(vertex.position, 0, 1);
            vertex.color.a *= widget.alpha;
        }
        placed.push_back({std::move(mesh), widget.clip});
    }
}

// The order of the result is the order of drawing: widget by widget, and within a widget behaviour
// by behaviour.
std::vector<PlacedMesh> PlaceAll()
{
    std::vector<PlacedMesh> placed;
    for (const ShownWidget& widget : ShownWidgets())
        for (const auto& behaviour : widget.Object().Behaviours())
            if (auto* graphic = dynamic_cast<Graphic*>(behaviour.get()); graphic && graphic->IsEnabled())
                if (!widget.clip.IsEmpty() && !Guard(widget.Object().name, [&] { Place(*graphic, widget, placed); }))
                    graphic->SetEnabled(false);  // Or it would fail again in every frame.
    return placed;
}

}  // namespace

WidgetSystem::WidgetSystem()
{
    // Comes before the subscriptions, so that an error thrown here leaves no handler behind.
    Font::Selected(false);
    Host::Current().input.onEvent.Add(this, &WidgetSystem::OnInput);
    Stage::Current().onLateUpdate.Add(this, &WidgetSystem::LayOut);
    Overlay::OnDraw().Add(this, &WidgetSystem::Draw);
}

void WidgetSystem::OnInput(const InputEvent& event)
{
    if (const auto* finger = std::get_if<FingerEvent>(&event))
        _pointers.Route(*finger);
    else if (const auto* scroll = std::get_if<ScrollEvent>(&event))
        _pointers.Route(*scroll);
}

void WidgetSystem::LayOut()
{
    for (const Canvas* canvas : Canvas::Roots())
        Rect::Of(*canvas).LayOut();
}

void WidgetSystem::Draw(Overlay& overlay)
{
    std::vector<PlacedMesh> placed = PlaceAll();
    // Meshes gathered before `MakeRoom` may refer to the atlas as it was, so they are dropped and
    // built again. This happens once at most, which limits a frame to two gatherings.
    if (GlyphAtlas& atlas = GlyphAtlas::Shared(); atlas.IsFull()) {
        atlas.MakeRoom();
        placed = PlaceAll();
    }
    for (const auto& [mesh, clip] : placed)
        overlay.Draw({mesh.texture, mesh.material, OverlayClip{clip.min, clip.max}, mesh.isTiled, mesh.isAdditive},
                     mesh.vertices, mesh.indices);
}

}  // namespace Corvane::Engine
