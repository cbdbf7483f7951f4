/*
 * Builds the mesh of a square tile from a grid of crossings and describes its settings to a
 * contract. Generate first settles the floor's depth, then has a TileBuilder make the pieces and
 * joins them into three sub-meshes. The heights of the top come from one rule, IsRaised, so
 * neighbouring cells agree where they meet. The flags choose which triangles are drawn, while the
 * vertices of a piece are laid out the same way for any flags. Work on the four edges is written
 * for the back one and turned by quarters.
 */
#include "roads/algorithms/RoadGeneratorAlgorithmCorner.h"

#include "engine/core/Random.h"
#include "roads/geometry/StoneProfile.h"

#include <cmath>

namespace Corvane::Tumbra2 {
namespace {

using namespace MeshUtil;
using namespace StoneProfile;

/// The top of the tile is a grid of six lines each way: edge, rim, floor, floor, rim, edge.
constexpr int LastLine = 5;
constexpr int LastCell = LastLine - 1;

/// A crossing of the grid's lines, or the cell that begins there.
struct Node {
    int x, z;

    /// A quarter turn about y takes the back edge to the left one.
    Node Turned(int quarters) const { return quarters == 0 ? *this : Node{z, LastLine - x}.Turned(quarters - 1); }
    std::array<Node, 4> Cell() const { return {{{x, z}, {x + 1, z}, {x, z + 1}, {x + 1, z + 1}}}; }
};

// Refers to the tile but copies half its size, so the size must not change while a builder is in
// use.
class TileBuilder {
public:
    explicit TileBuilder(const RoadGeneratorAlgorithmCorner& tile) : _tile(tile), _half(tile.size / 2) {}

    /// A level centre, four slopes, and four corners folded along their diagonals.
    MeshPiece InnerArea() const
    {
        MeshPiece area;
        for (const Node cell : {Node{2, 2}, {2, 1}, {2, 3}, {1, 2}, {3, 2}})
            AddQuad(area, cell, true, [&](Node node) { return FloorUV(node); });
        // One corner is written out and turned. Its two triangles share the diagonal from (1, 1)
        // to (2, 2), so the fold runs towards the centre at all four corners, where quads cut
        // along one grid direction would not be symmetrical.
        for (int quarters = 0; quarters < 4; ++quarters) {
            for (const Node node : {Node{1, 1}, {2, 2}, {2, 1}, {1, 1}, {1, 2}, {2, 2}}) {
                area.triangles.push_back(static_cast<int>(area.vertices.size()));
                area.Add(Top(node.Turned(quarters)), FloorUV(node.Turned(quarters)));
            }
        }
        return area;
    }

    /// The ring of cells along the edges: its raised ones for the rim, or the others for the floor.
    MeshPiece Band(bool isRim) const
    {
        MeshPiece band;
        for (int z = 0; z <= LastCell; ++z) {
            for (int x = 0; x <= LastCell; ++x) {
                const Node cell{x, z};
                const Node side{SideOfCell(x), SideOfCell(z)};
                // The nine inner cells belong to InnerArea. Where an open back edge meets a raised
                // corner, cell (1, 0) slopes down from that corner and counts as floor, because
                // its own side (0, -1) is not raised.
                if (side.x != 0 || side.z != 0)
                    AddQuad(band, cell, IsRaised(side) == isRim,
                            [&](Node node) { return isRim ? RimUV(cell, node) : FloorUV(node); });
            }
        }
        return band;
    }

    /// An open edge shows the profile of a road's end.
    MeshPiece EndFaces() const
    {
        MeshPiece faces;
        for (int edge = 0; edge < 4; ++edge) {
            const int b = static_cast<int>(faces.vertices.size());
            const Vector3 left = Bottom(Node{0, 0}.Turned(edge));
            const Vector3 right = Bottom(Node{LastLine, 0}.Turned(edge));
            for (const Vector3& vertex : {left, (left + right) / 2.0f, right})
                faces.Add(vertex, WallUV(vertex, edge));
            for (int line = 0; line <= LastLine; ++line) {
                const Vector3 vertex = Top(Node{line, 0}.Turned(edge));
                faces.Add(vertex, WallUV(vertex, edge));
            }
            if (IsClosed(edge))
                continue;
            // The left shoulder, then the right one, then the part below the floor, whose bottom
            // is split at the middle vertex b + 1.
            CreateQuad(faces.triangles, b + 3, b, b + 4, b + 5);
            CreateQuad(faces.triangles, b + 6, b + 2, b + 7, b + 8);
            CreateQuad(faces.triangles, b, b + 1, b + 5, b + 6);
            CreateTriangle(faces.triangles, b + 1, b + 6, b + 2);
        }
        return faces;
    }

    MeshPiece Underside() const
    {
        MeshPiece bottom;
        for (const Node corner : Node{0, 0}.Cell())
            bottom.Add(Bottom({corner.x * LastLine, corner.z * LastLine}),
                       Vector2(corner.z, corner.x) * _tile.size + Vector2(_tile.mainUVOffset));
        // Wound the opposite way to the top's triangles, so that it faces down.
        bottom.triangles = {1, 3, 0, 0, 3, 2};
        return bottom;
    }

    MeshPiece Walls() const
    {
        MeshPiece walls;
        for (int edge = 0; edge < 4; ++edge) {
            for (const float height : {0.0f, _tile.thickness}) {
                for (const int end : {0, 1}) {
                    // The turned left edge runs from front to back, so u is reversed there and
                    // still grows with z.
                    const float u = static_cast<float>(edge == 1 ? 1 - end : end) * _tile.size;
                    walls.Add(Bottom(Node{end * LastLine, 0}.Turned(edge)) + Axis::Up * height, {u, height});
                }
            }
            if (IsClosed(edge))
                CreateQuad(walls.triangles, 4 * edge, 4 * edge + 1, 4 * edge + 2, 4 * edge + 3);
        }
        return walls;
    }

private:
    static int SideOfCell(int cell) { return cell == 0 ? -1 : cell == LastCell; }
    static int SideOfLine(int line) { return line < 2 ? -1 : line > 3; }

    /// Edges count from the back one, by quarter turns.
    bool IsClosed(int edge) const
    {
        const Corner& flags = _tile.corner;
        // Back, left, front, right is the order in which Turned visits the edges, and it differs
        // from the numbering of the flags.
        return std::array{flags.l3, flags.l1, flags.l0, flags.l2}[edge];
    }

    /// `side` is -1, 0 or 1 each way: an edge, a corner or the middle.
    bool IsRaised(Node side) const
    {
        const Corner& flags = _tile.corner;
        // Picked even when the side is no corner, but the last condition then ignores it. Side
        // (-1, -1) is raised by l1, l3 or p2, side (0, -1) by l3 alone, and the middle by nothing.
        const bool post = side.z > 0 ? (side.x < 0 ? flags.p0 : flags.p1) : (side.x < 0 ? flags.p2 : flags.p3);
        return (side.x < 0 && flags.l1) || (side.x > 0 && flags.l2) || (side.z < 0 && flags.l3) ||
               (side.z > 0 && flags.l0) || (side.x != 0 && side.z != 0 && post);
    }

    float Line(int index) const
    {
        const float floor = FloorHalfWidth(_half);
        return std::array{-_half, RimWidth - _half, -floor, floor, _half - RimWidth, _half}[index];
    }

    Vector3 Top(Node node) const
    {
        const float depth = IsRaised({SideOfLine(node.x), SideOfLine(node.z)}) ? 0 : _tile.concave;
        return {Line(node.x), _tile.thickness / 2 - depth, Line(node.z)};
    }

    Vector3 Bottom(Node node) const { return {Line(node.x), -_tile.thickness / 2, Line(node.z)}; }

    Vector2 FloorUV(Node node) const
    {
        // Measured from the back left corner, so with size 1 and no offset node (5, 0) gives (1,
        // 0), or (0, 1) when rotated. The UV depends on position alone, so the texture carries on
        // from cell to cell.
        const Vector2 uv = Vector2(Line(node.x), Line(node.z)) + _half;
        return (_tile.rotateMainUV ? Vector2(uv.y, uv.x) : uv) + Vector2(_tile.mainUVOffset);
    }

    /// Lays the rim on the strip of the border texture between v = 0.85 and 1.
    Vector2 RimUV(Node cell, Node node) const
    {
        const Node side{SideOfCell(cell.x), SideOfCell(cell.z)};
        if (side.x != 0 && side.z != 0)
            return {node.x == cell.x ? -0.11f : 0.09f, node.z == cell.z ? 0.85f : 0.99f};
        const float along = _half + Line(side.z != 0 ? node.x : node.z);
        // The line with v = 1 is the outer one on the front and left edges, and the inner one on
        // the back and right edges.
        const bool isUpper = side.z != 0 ? node.z > cell.z : node.x == cell.x;
        return {along + (side.z > 0 || side.x < 0 ? 1 : -0.013f), isUpper ? 1 : 1 - RimWidth};
    }

    Vector2 WallUV(Vector3 vertex, int edge) const
    {
        return {_half + (edge % 2 == 0 ? vertex.x : vertex.z), _tile.thickness / 2 + vertex.y};
    }

    // Hidden cells still get their vertices, so a band has 64 of them whichever flags are set.
    void AddQuad(MeshPiece& piece, Node cell, bool isShown, const auto& uvOf) const
    {
        const int first = static_cast<int>(piece.vertices.size());
        for (const Node node : cell.Cell())
            piece.Add(Top(node), uvOf(node));
        if (isShown)
            CreateQuad(piece.triangles, first, first + 1, first + 2, first + 3);
    }

    const RoadGeneratorAlgorithmCorner& _tile;
    float _half;
};

}  // namespace

void Corner::SetCorner(std::span<const bool> corners)
{
    // Keeps the order of GetCorners, so that its result can be passed back in. Flags past the
    // eighth are ignored.
    const std::array flags{&p0, &p1, &p2, &p3, &l0, &l1, &l2, &l3};
    if (corners.size() >= flags.size())
        for (std::size_t i = 0; i < flags.size(); ++i)
            *flags[i] = corners[i];
}

void Corner::Describe(Contract<Corner>& contract)
{
    contract.Name("CornerSettings")
        .Member("p0", &Corner::p0, Key{"P0"})
        .Member("p1", &Corner::p1, Key{"P1"})
        .Member("p2", &Corner::p2, Key{"P2"})
        .Member("p3", &Corner::p3, Key{"P3"})
        .Member("l0", &Corner::l0, Key{"L0"})
        .Member("l1", &Corner::l1, Key{"L1"})
        .Member("l2", &Corner::l2, Key{"L2"})
        .Member("l3", &Corner::l3, Key{"L3"})
        .Extension(&Corner::extensionData);
}

std::shared_ptr<Mesh> RoadGeneratorAlgorithmCorner::Generate(Item&)
{
    // The test is negated so that a NaN depth or size fails it too. It overwrites the member
    // itself, so the depth stays 0 for later calls.
    if (!(std::abs(concave) >= ShallowestConcave && size >= 2 * FloorInset))
        concave = 0;
    const TileBuilder tile(*this);
    return CombineMeshes({{tile.InnerArea(), tile.Band(false), createCap ? tile.EndFaces() : MeshPiece()},
                          {tile.Band(true)},
                          {tile.Underside(), tile.Walls()}});
}

void RoadGeneratorAlgorithmCorner::RandomMainUV()
{
    // Braces evaluate from left to right, so x is drawn from the shared generator before y.
    mainUVOffset = {Random::Shared().Range(0.0f, 4.0f), Random::Shared().Range(0.0f, 4.0f)};
}

void RoadGeneratorAlgorithmCorner::Describe(Contract<RoadGeneratorAlgorithmCorner>& contract)
{
    using Tile = RoadGeneratorAlgorithmCorner;
    contract.Name("Corner")
        .Base<RoadGeneratorAlgorithmBase>()
        .Member("corner", &Tile::corner, Key{"Corner"})
        .Member("size", &Tile::size, Key{"Size"}, AboveZero)
        .Member("thickness", &Tile::thickness, Key{"Thickness"}, AboveZero)
        .Member("createCap", &Tile::createCap, Key{"CreateCap"})
        .Member("rotateMainUV", &Tile::rotateMainUV, Key{"RotateMainUV"})
        .Member("mainUVOffset", &Tile::mainUVOffset, Key{"MainUVOffset"})
        .Member("concave", &Tile::concave, Key{"Concave"});
}

}  // namespace Corvane::Tumbra2
