/*
 * Bends a widget's mesh by sending every vertex through a projective matrix. The matrix works in
 * the card's space, so MeasureOffsetOf has to run before Warp can place a graphic that sits away
 * from the card's origin.
 */
#include "ui/framework/perspective/CornerPin.h"

#include "ui/framework/perspective/HoverPerspectiveUI.h"

namespace Corvane::Tumbra2 {

void IMatrixGraphic::MeasureOffsetOf(const Transform& graphic)
{
    MatrixOffset = hoverPerspectiveUI->GetTransform().InverseTransformPoint(graphic.Position());
}

void IMatrixGraphic::Warp(WidgetMesh& mesh) const
{
    if (!EnableMatrix)
        return;
    for (OverlayVertex& vertex : mesh.vertices) {
        // The offset moves the vertex into the card's space and is taken off again after the
        // division by w, which gives the perspective.
        const Vector4 mapped = Matrix * Vector4(Vector3(vertex.position, 0) + MatrixOffset, 1);
        vertex.position = Vector3(mapped) / mapped.w - MatrixOffset;
    }
}

void CornerPinImage::AddSimple(WidgetMesh& mesh, const Area& area, const Area& uv) const
{
    constexpr int Cells = 5;
    constexpr int Side = Cells + 1;
    for (int row = 0; row < Side; ++row) {
        for (int column = 0; column < Side; ++column) {
            const Vector2 fraction = Vector2(column, row) / static_cast<float>(Cells);
            // The index is read before the push, so a cell names vertices that are added later.
            // The last row and column start no cell.
            if (const int corner = mesh.VertexCount(); row < Cells && column < Cells)
                mesh.Join(corner, corner + Side, corner + Side + 1, corner + 1);
            mesh.vertices.push_back({area.At(fraction), uv.At(fraction)});
        }
    }
}

void CornerPinImage::ModifyMesh(WidgetMesh& mesh)
{
    if (ActiveSprite())
        Warp(mesh);
}

}  // namespace Corvane::Tumbra2
