/*
 * Keeps a list of enabled canvases, which they join and leave through their enable and disable
 * hooks, and fits the topmost ones to the host's screen. Roots filters and sorts a copy, so the
 * list keeps the order of enabling.
 */
#include "engine/widgets/layout/Canvas.h"

#include "engine/host/Host.h"

#include <algorithm>

namespace Corvane::Engine {
namespace {

std::vector<Canvas*> enabledCanvases;

}  // namespace

std::vector<Canvas*> Canvas::Roots()
{
    std::vector<Canvas*> roots = enabledCanvases;
    std::erase_if(roots, [](const Canvas* canvas) { return !canvas->IsRoot(); });
    std::ranges::stable_sort(roots, {}, &Canvas::order);
    return roots;
}

Area Canvas::Screen()
{
    const ScreenSize screen = Host::Find() ? Host::Current().Screen() : ScreenSize();
    return {{}, Vector2(screen.width, screen.height)};
}

float Canvas::Scale()
{
    const Vector2 ratio = Screen().Size() / ReferenceSize;
    // The smaller ratio keeps the whole reference size on the screen: 2560 by 1080 pixels give
    // min(1.33, 1) = 1, and so 2560 by 1080 units.
    return std::min(ratio.x, ratio.y);
}

bool Canvas::IsRoot() const
{
    return !Object().Parent() || !Object().Parent()->FindAbove<Canvas>();
}

void Canvas::CoverScreen()
{
    GetTransform().SetPosition({Screen().Center(), 0});
    GetTransform().SetLocalScale(Vector3(Scale()));
}

void Canvas::OnEnable()
{
    enabledCanvases.push_back(this);
    if (IsRoot())
        Rect::Of(*this).LayOut();  // So that start hooks find everything in its place.
}

void Canvas::OnDisable()
{
    std::erase(enabledCanvases, this);
}

}  // namespace Corvane::Engine
