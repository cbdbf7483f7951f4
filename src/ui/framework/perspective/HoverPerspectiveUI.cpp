/*
 * Tilts the layers of a card towards a smoothed pointer position. The pointer events only set
 * lerpT. Update moves smoothLerpT after it and gives each layer a new matrix, until the pointer
 * has left and the card is nearly flat again.
 */
#include "ui/framework/perspective/HoverPerspectiveUI.h"

#include "ui/framework/perspective/Homography.h"

namespace Corvane::Tumbra2 {

constexpr Vector2 Middle{0.5f};
// Half the diagonal of a unit square, so a pointer in the middle moves no corner.
constexpr float MiddleToCorner = 0.70710677f;
constexpr float RestingDistance = 0.005f;
// The share of the remaining gap closed by each call: from 0.5 towards 1 it goes to 0.525, then
// 0.54875.
constexpr float SmoothingPerFrame = 0.05f;

void MatrixGraphic::Describe(Contract<MatrixGraphic>& contract)
{
    contract.Member("matrixGraphicGo", &MatrixGraphic::matrixGraphicGo)
        .Member("perspective", &MatrixGraphic::perspective);
}

void MatrixGraphic::Init() const
{
    if (IMatrixGraphic* graphic = Find())
        graphic->EnableMatrix = true;
    else
        Log::Error("Cannot find IMatrixGraphic!");
}

void HoverPerspectiveUI::Describe(Contract<HoverPerspectiveUI>& contract)
{
    contract.Member("innerImage", &HoverPerspectiveUI::innerImage)
        .Member("matrixGraphics", &HoverPerspectiveUI::matrixGraphics)
        .Member("pointerDisplay", &HoverPerspectiveUI::pointerDisplay)
        .Member("lerpT", &HoverPerspectiveUI::lerpT)
        .Member("smoothLerpT", &HoverPerspectiveUI::smoothLerpT)
        .Member("offsetRate", &HoverPerspectiveUI::offsetRate);
}

void HoverPerspectiveUI::Start()
{
    Rect::Of(*this).LayOut();  // The layers' offsets are measured once, so they have to be in place.
    for (const MatrixGraphic& layer : matrixGraphics) {
        layer.Init();
        if (IMatrixGraphic* graphic = layer.Find()) {
            // Has to be set first, as measuring the offset reads the card's transform through it.
            graphic->hoverPerspectiveUI = this;
            graphic->UpdateMatrixOffset();
        }
    }
    CalculateInnerSize();
    UpdatePerspective();
}

void HoverPerspectiveUI::Update()
{
    // The gap only shrinks by a share and would take very long to close, so a small remainder
    // counts as rest.
    if (!pointerEnter && glm::distance(smoothLerpT, Middle) <= RestingDistance)
        return;
    if (!pointerEnter)
        lerpT = Middle;
    UpdatePerspective();
}

void HoverPerspectiveUI::OnPointerMove(const Pointer& pointer)
{
    const Rect& card = Rect::Of(*this);
    pointerEnter = true;
    if (pointerDisplay)
        pointerDisplay->GetTransform().SetPosition({pointer.position, 0});
    lerpT = glm::clamp(card.LocalArea().FractionOf(card.ScreenToLocal(pointer.position)), 0.0f, 1.0f);
}

void HoverPerspectiveUI::OnPointerExit(const Pointer&)
{
    pointerEnter = false;
    lerpT = Middle;
}

void HoverPerspectiveUI::CalculateInnerSize()
{
    constexpr float Diagonal = 2 * MiddleToCorner;
    Rect::Of(*innerImage).size = Rect::Of(*this).Size() * (2 * Diagonal * offsetRate);
}

void HoverPerspectiveUI::UpdatePerspective()
{
    smoothLerpT = Lerp(smoothLerpT, lerpT, SmoothingPerFrame);
    for (const MatrixGraphic& layer : matrixGraphics)
        if (IMatrixGraphic* graphic = layer.Find())
            graphic->SetMatrix(CalculateMatrix(layer.perspective));
}

/// The corner nearest to the pointer moves inward, and the farthest outward.
Matrix4 HoverPerspectiveUI::CalculateMatrix(float perspective) const
{
    constexpr std::array<Vector2, 4> Corners{{{0, 1}, {1, 1}, {0, 0}, {1, 0}}};
    const Area card = Rect::Of(*this).LocalArea();
    std::array<Vector2, 4> flat;
    std::array<Vector2, 4> tilted;
    for (std::size_t i = 0; i < Corners.size(); ++i) {
        const Vector2 outward = Corners[i] * 2.0f - 1.0f;
        // With the pointer at (1, 1), that corner's reach is 0 - 0.707 and the opposite one's is
        // 1.414 - 0.707. At an offsetRate of 0.1 and a perspective of 1, the first moves in and
        // the second out by about 7% of the card's width and height.
        const float reach = glm::distance(smoothLerpT, Corners[i]) - MiddleToCorner;
        flat[i] = card.At(Corners[i]);
        tilted[i] = flat[i] + outward * card.Size() * (offsetRate * reach * perspective);
    }
    return FindHomography(flat, tilted);
}

}  // namespace Corvane::Tumbra2
