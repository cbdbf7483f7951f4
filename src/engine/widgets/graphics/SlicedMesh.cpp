/*
 * Builds bordered and repeated sprites as a grid. Each axis gets a list of bands that pair a
 * stretch of the room with a stretch of the sprite, and AddQuads crosses columns with rows.
 * Slicing puts one stretched band between the borders, tiling puts many; a borderless sprite that
 * fills its whole repeating texture needs only one quad. LimitTiles keeps a tiled grid from
 * outgrowing a mesh.
 */
#include "engine/widgets/graphics/SlicedMesh.h"

#include <cmath>

namespace Corvane::Engine {
namespace {

constexpr double MostQuads = 16250;  // 65000 vertices.

/// A column or a row of quads.
struct Band {
    float from = 0;
    float to = 0;
    float uvFrom = 0;
    float uvTo = 0;
    // False for a border. A cell belongs to the centre only if its column and its row are both
    // inside.
    bool isInside = true;
};

using Bands = std::array<std::vector<Band>, 2>;  // Columns, then rows.

/// The room less the borders, which shrink where they would meet.
Area InsideOf(const Picture& picture)
{
    const Area room = picture.Room();
    const Insets border = picture.ActiveSprite()->border * (1 / picture.pixelsPerUnit);
    // Worked out for each axis by itself. Borders of 30 and 30 in a width of 40 scale by 40 / 60
    // to 20 each, leaving no inside; where there is room the factor stays 1. The tiny minimum
    // avoids dividing by zero when there is no border.
    const Vector2 squeeze = glm::min(room.Size() / glm::max(border.Total(), 1e-6f), 1.0f);
    return {room.min + Vector2(border.left, border.bottom) * squeeze,
            room.max - Vector2(border.right, border.top) * squeeze};
}

/// Puts the sprite's borders, which reach out to `outside`, before and after the bands of the inside.
void AddBorders(Bands& bands, const Sprite& sprite, const Area& inside, const Area& outside)
{
    const Area outerUv = sprite.OuterUv();
    const Area innerUv = sprite.InnerUv();
    for (const int axis : {0, 1}) {
        // Has to run after the inside bands are in place, since the borders go on at both ends.
        bands[axis].insert(bands[axis].begin(),
                           {outside.min[axis], inside.min[axis], outerUv.min[axis], innerUv.min[axis], false});
        bands[axis].push_back({inside.max[axis], outside.max[axis], innerUv.max[axis], outerUv.max[axis], false});
    }
}

void AddQuads(WidgetMesh& mesh, const Bands& bands, bool fillsInside)
{
    for (const Band& x : bands[0])
        for (const Band& y : bands[1])
            if (fillsInside || !x.isInside || !y.isInside)
                mesh.AddQuad(Area{{x.from, y.from}, {x.to, y.to}}, Area{{x.uvFrom, y.uvFrom}, {x.uvTo, y.uvTo}});
}

/// Fewer tiles than `wanted` where those would be too many for one mesh, and otherwise none.
std::optional<Vector2> LimitTiles(Vector2 wanted, bool hasBorder, bool fillsInside)
{
    const double borders = hasBorder ? 2 : 0;
    const double columns = wanted.x + borders;
    const double rows = wanted.y + borders;
    // An open centre leaves only the ring of border cells. With 3 by 2 tiles and borders the grid
    // is 5 by 4, and the ring has 2 * (5 + 4 - 2) = 14 cells.
    if ((fillsInside ? columns * rows : 2 * (columns + rows - 2)) <= MostQuads)
        return std::nullopt;
    const double ratio = fillsInside ? columns / rows : wanted.x / wanted.y;
    // For the ring, the cells come to 2 * (x + y) + 4 for x by y tiles, hence the 4 taken off here
    // and no borders taken off below. For a filled grid, 200 by 200 tiles without borders give
    // 127.5, rounded down to 127 each way.
    const double across = fillsInside ? std::sqrt(MostQuads / ratio) : (MostQuads - 4) / (2 * (1 + ratio));
    const Vector2 counts = glm::floor(Vector2(across, across * ratio) - static_cast<float>(fillsInside ? borders : 0));
    // A very long and thin picture would round down to no tiles one way, and to too many the other.
    return glm::clamp(counts, 1.0f, static_cast<float>(MostQuads / 3 - 2));
}

}  // namespace

void AddSliced(WidgetMesh& mesh, const Picture& picture)
{
    const Sprite& sprite = *picture.ActiveSprite();
    const Area inside = InsideOf(picture);
    const Area uv = sprite.InnerUv();
    Bands bands;
    for (const int axis : {0, 1})
        bands[axis].push_back({inside.min[axis], inside.max[axis], uv.min[axis], uv.max[axis]});
    // Borders are measured from the full room, padding included, so padding only moves the outer
    // edge: a border of 12 with a padding of 2 draws 10.
    AddBorders(bands, sprite, inside, picture.Room().Inside(sprite.padding * (1 / picture.pixelsPerUnit)));
    AddQuads(mesh, bands, picture.fillCenter);
}

void AddTiled(WidgetMesh& mesh, const Picture& picture)
{
    const Sprite& sprite = *picture.ActiveSprite();
    if (!sprite.HasBorder() && !picture.fillCenter)
        return;
    const Area inside = InsideOf(picture);
    const Area uv = sprite.InnerUv();
    // One tile is the sprite's middle: 64 pixels with borders of 16 and 16, at 2 pixels per unit,
    // make 16 units. If the borders leave no middle, a single tile spans the inside, and is at
    // least 1 so that the divisions below hold.
    Vector2 tile = (sprite.Size() - sprite.border.Total()) / picture.pixelsPerUnit;
    for (const int axis : {0, 1})
        if (tile[axis] <= 0)
            tile[axis] = std::max(inside.Size()[axis], 1.0f);

    // Wrapping repeats a whole texture, so a sprite that is a region of one cannot take this path.
    // The UVs run past 1: an inside of 100 by 50 with tiles of 40 gives 2.5 by 1.25.
    if (!sprite.HasBorder() && !sprite.region && sprite.repeats) {
        mesh.isTiled = true;
        return mesh.AddQuad(inside, Area{{}, inside.Size() / tile});
    }

    // Rounded up so that a partial tile covers the rest: 100 units with tiles of 40 take 3.
    Vector2 counts = glm::ceil(inside.Size() / tile);
    if (const std::optional<Vector2> fewer = LimitTiles(counts, sprite.HasBorder(), picture.fillCenter)) {
        Log::Error("Too many sprite tiles on Image \"{}\". The tile size will be increased. To remove the limit on the "
                   "number of tiles, set the Wrap mode to Repeat in the Image Import Settings",
                   picture.Object().name);
        counts = *fewer;
        tile = inside.Size() / counts;
    }

    Bands bands;
    for (const int axis : {0, 1}) {
        for (int i = 0; i < counts[axis]; ++i) {
            const float from = inside.min[axis] + i * tile[axis];
            const float to = std::min(from + tile[axis], inside.max[axis]);  // The last tile is cut.
            // A cut tile shows only its share of the sprite instead of squeezing it: the third
            // tile of 40 in 100 units is 20 wide and stops halfway through the UVs.
            bands[axis].push_back({from, to, uv.min[axis], Lerp(uv.min[axis], uv.max[axis], (to - from) / tile[axis])});
        }
    }
    if (sprite.HasBorder())
        AddBorders(bands, sprite, inside, picture.Room());
    AddQuads(mesh, bands, picture.fillCenter);
}

}  // namespace Corvane::Engine
