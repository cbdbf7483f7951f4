#pragma once

#include "engine/widgets/pointers/Pointer.h"
#include "ui/framework/perspective/CornerPin.h"

namespace Corvane::Tumbra2 {

/// One layer of a card that tilts.
struct MatrixGraphic {
    Ref<SceneObject> matrixGraphicGo;
    float perspective = 1;  ///< How strongly it tilts.

    static void Describe(Contract<MatrixGraphic>& contract);

    /// Switches the graphic's matrix on, or logs that there is no such graphic.
    void Init() const;
    /// Null when the object is gone or has none.
    IMatrixGraphic* Find() const { return matrixGraphicGo ? matrixGraphicGo->Find<IMatrixGraphic>() : nullptr; }
};

/// Tilts a card away under the pointer, and lets it settle when the pointer leaves.
class HoverPerspectiveUI final : public Behaviour, public HoverListener {
public:
    Ref<CornerPinImage> innerImage;
    std::vector<MatrixGraphic> matrixGraphics;
    Ref<Picture> pointerDisplay;  ///< Optional. It follows the pointer.
    bool pointerEnter = false;
    Vector2 lerpT{0.5f};        ///< Where the pointer is, from (0, 0) at the lower left to (1, 1).
    Vector2 smoothLerpT{0.5f};  ///< Follows it, and drives the tilt.
    float offsetRate = 0.1f;    ///< How far the corners move, as a share of the card's size.

    static void Describe(Contract<HoverPerspectiveUI>& contract);

    /// Makes the inner image large enough that no tilt shows its edge.
    void CalculateInnerSize();
    void UpdatePerspective();

    void OnPointerEnter(const Pointer&) override { pointerEnter = true; }
    void OnPointerMove(const Pointer& pointer) override;
    void OnPointerExit(const Pointer&) override;

private:
    void Start() override;
    void Update() override;
    Matrix4 CalculateMatrix(float perspective) const;
};

}  // namespace Corvane::Tumbra2
