/*
 * Measures the members of rows, columns and grids and gives them slots, which their rects then use
 * as their frame. Rect::LayOut calls Arrange once the object's own size is settled and before its
 * children are laid out. In a stack, widths are settled before heights, because a preferred height
 * is asked for a given width.
 */
#include "engine/widgets/layout/Layouts.h"

#include <algorithm>

namespace Corvane::Engine {

void Layout::Describe(Contract<Layout>& contract)
{
    contract.Member("padding", &Layout::padding).Member("spacing", &Layout::spacing).Member("align", &Layout::align);
}

std::vector<Rect*> Layout::Members() const
{
    std::vector<Rect*> members;
    for (SceneObject* child : Object().Children()) {
        Rect& rect = Rect::Of(*child);
        const auto* content = child->Find<Measurable>();
        // An authored size or a grow share keeps the place of a member with blank content, so it
        // can serve as a spacer.
        const bool isBlank = content && content->IsBlank() && rect.size == Vector2() && rect.grow == 0;
        if (child->IsActiveSelf() && !rect.ignoreLayout && !isBlank)
            members.push_back(&rect);
    }
    return members;
}

float Stack::PreferredWidth()
{
    Sizes sizes;
    for (const Rect* member : Members())
        sizes.emplace_back(member->PreferredWidth(), 0);
    return Extent(sizes).x + padding.Total().x;
}

float Stack::PreferredHeight(float width)
{
    return Extent(Measure(Members(), width - padding.Total().x)).y + padding.Total().y;
}

void Stack::Arrange()
{
    const std::vector<Rect*> members = Members();
    const Area room = Room();
    Sizes sizes = Measure(members, room.Size().x);
    // A column can share its spare height only now, as the heights follow from the widths. A row
    // has shared its width in Measure.
    if (_axis == 1)
        ShareSpareRoom(members, sizes, room.Size().y);

    const Area block = room.Place(Extent(sizes), PointOf(align));
    float passed = 0;
    for (std::size_t i = 0; i < members.size(); ++i) {
        if (stretch)
            sizes[i][_across] = room.Size()[_across];
        Area slot = room.Place(sizes[i], PointOf(align));
        // Along the axis the block sets the place: a row runs right from its left edge, a column
        // down from its top.
        slot.min[_axis] = _axis == 0 ? block.min.x + passed : block.max.y - passed - sizes[i].y;
        members[i]->SetSlot({slot.min, slot.min + sizes[i]});
        passed += sizes[i][_axis] + spacing;
    }
}

Stack::Sizes Stack::Measure(const std::vector<Rect*>& members, float roomWidth) const
{
    Sizes sizes;
    for (const Rect* member : members)
        sizes.emplace_back(member->PreferredWidth(), 0);
    if (_axis == 0)
        ShareSpareRoom(members, sizes, roomWidth);
    for (std::size_t i = 0; i < members.size(); ++i) {
        if (_axis == 1 && (stretch || sizes[i].x > roomWidth))
            sizes[i].x = roomWidth;
        sizes[i].y = members[i]->PreferredHeight(sizes[i].x);
    }
    return sizes;
}

Vector2 Stack::Extent(const Sizes& sizes) const
{
    Vector2 extent;
    for (const Vector2& size : sizes) {
        extent[_axis] += size[_axis] + (&size == &sizes.front() ? 0 : spacing);
        extent[_across] = std::max(extent[_across], size[_across]);
    }
    return extent;
}

/// When a row is too short, those that grow give way; or else those that are as wide as their content.
void Stack::ShareSpareRoom(const std::vector<Rect*>& members, Sizes& sizes, float length) const
{
    const float spare = length - Extent(sizes)[_axis];
    const bool squeezes = _axis == 0 && spare < 0 && std::ranges::none_of(members, &Rect::grow);
    const auto share = [&](std::size_t i) {
        return !squeezes ? members[i]->grow : members[i]->size.x > 0 ? 0 : sizes[i].x;
    };
    float shares = 0;
    for (std::size_t i = 0; i < members.size(); ++i)
        shares += share(i);
    // A row 300 wide with contents of 240 and 120 and no spacing lacks 60; shared by width, that
    // leaves 200 and 100. With no shares the sizes stay, which also avoids a division by zero.
    for (std::size_t i = 0; i < members.size() && shares > 0; ++i)
        sizes[i][_axis] = std::max(0.0f, sizes[i][_axis] + spare * share(i) / shares);
}

void Grid::Describe(Contract<Grid>& contract)
{
    contract.Base<Layout>().Member("cell", &Grid::cell).Member("columns", &Grid::columns);
}

float Grid::PreferredWidth()
{
    // With free columns it asks for a single row. Extent counts no more columns than members, so
    // inactive children do not widen it, and at least 1 keeps its division valid.
    return Extent(columns > 0 ? columns : std::max(1, Object().ChildCount())).x + padding.Total().x;
}

float Grid::PreferredHeight(float width)
{
    return Extent(ColumnsIn(width - padding.Total().x)).y + padding.Total().y;
}

void Grid::Arrange()
{
    const int columnCount = ColumnsIn(Room().Size().x);
    const Vector2 first = Room().Place(Extent(columnCount), PointOf(align)).At({0, 1}) - Vector2(0, cell.y);
    int index = 0;
    for (Rect* member : Members()) {
        const Vector2 corner = first + (cell + spacing) * Vector2(index % columnCount, -(index / columnCount));
        member->SetSlot({corner, corner + cell});
        ++index;
    }
}

int Grid::ColumnsIn(float roomWidth) const
{
    constexpr float Slack = 0.01f;
    // A row of cells has one spacing fewer than cells, so one is added to the room: 320 wide with
    // cells of 100 and spacing 10 gives 330 / 110 = 3. The slack keeps rounding from losing a
    // column.
    return columns > 0
               ? columns
               : std::max(1, static_cast<int>((roomWidth + spacing + Slack) / std::max(1.0f, cell.x + spacing)));
}

Vector2 Grid::Extent(int columnCount) const
{
    const int count = static_cast<int>(Members().size());
    const Vector2 cells(std::min(count, columnCount), (count + columnCount - 1) / columnCount);
    return glm::max(cells * (cell + spacing) - spacing, 0.0f);
}

void AspectFit::Describe(Contract<AspectFit>& contract)
{
    contract.Member("aspect", &AspectFit::aspect).Member("covers", &AspectFit::covers);
}

void AspectFit::Apply()
{
    const Area room = Rect::Of(Require(Object().Parent())).LocalArea();
    Rect& rect = Rect::Of(*this);
    // In LayOut this runs after a parent's layout has set a slot, and replaces it.
    rect.SetSlot(room.Place(SizeWithAspect(room.Size(), aspect, covers), rect.pivot));
}

Vector2 SizeWithAspect(Vector2 room, float aspect, bool covers)
{
    if (!(aspect > 0))
        return room;
    const bool isWiderThanRoom = aspect * room.y > room.x;
    // In a room of 100 by 100, aspect 2 covers with 200 by 100 and fits with 100 by 50.
    return isWiderThanRoom == covers ? Vector2(room.y * aspect, room.y) : Vector2(room.x, room.x / aspect);
}

}  // namespace Corvane::Engine
