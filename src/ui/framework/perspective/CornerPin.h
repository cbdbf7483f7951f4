#pragma once

#include "engine/widgets/graphics/Picture.h"
#include "engine/widgets/text/Label.h"
#include "framework/Namespaces.h"

namespace Corvane::Tumbra2 {

class HoverPerspectiveUI;

/// A graphic whose every vertex goes through a projective matrix.
class IMatrixGraphic {
public:
    bool EnableMatrix = false;
    Matrix4 Matrix;
    Vector3 MatrixOffset;  ///< From the card's origin to the graphic's: the matrix works in the card's space.
    Ref<HoverPerspectiveUI> hoverPerspectiveUI;

    void SetMatrix(const Matrix4& matrix) { Matrix = matrix; }
    virtual void UpdateMatrixOffset() = 0;

protected:
    ~IMatrixGraphic() = default;

    void MeasureOffsetOf(const Transform& graphic);
    void Warp(WidgetMesh& mesh) const;
};

/// A picture that can be tilted. A simple one is a grid, so that what it shows bends with it.
class CornerPinImage final : public Picture, public IMatrixGraphic {
public:
    void UpdateMatrixOffset() override { MeasureOffsetOf(GetTransform()); }

private:
    void AddSimple(WidgetMesh& mesh, const Area& area, const Area& uv) const override;
    void ModifyMesh(WidgetMesh& mesh) override;
};

/// A label that can be tilted.
class CornerPinText final : public Label, public IMatrixGraphic {
public:
    void UpdateMatrixOffset() override { MeasureOffsetOf(GetTransform()); }

private:
    void ModifyMesh(WidgetMesh& mesh) override { Warp(mesh); }
};

}  // namespace Corvane::Tumbra2
