#pragma once

#include "engine/widgets/layout/Rect.h"

namespace Corvane::Engine {

/// Places the active children of its object.
class Layout : public Behaviour, public Measurable {
public:
    Insets padding;
    float spacing = 0;
    Anchor align = Anchor::Center;  ///< Where they stand when there is room to spare.

    static void Describe(Contract<Layout>& contract);

    virtual void Arrange() = 0;
    bool IsBlank() const override { return Object().ChildCount() == 0; }

protected:
    std::vector<Rect*> Members() const;
    Area Room() const { return Rect::Of(*this).LocalArea().Inside(padding); }
};

/// What a row and a column share. A member is as large as it prefers, plus its `grow` share of the spare room.
class Stack : public Layout {
public:
    bool stretch = false;  ///< Members take the whole height of a row, or width of a column.

    static void Describe(Contract<Stack>& contract) { contract.Base<Layout>().Member("stretch", &Stack::stretch); }

    float PreferredWidth() override;
    float PreferredHeight(float width) override;
    void Arrange() override;

protected:
    explicit Stack(int axis) : _axis(axis), _across(1 - axis) {}

private:
    using Sizes = std::vector<Vector2>;

    /// With the widths settled for a room that is so wide.
    Sizes Measure(const std::vector<Rect*>& members, float roomWidth) const;
    Vector2 Extent(const Sizes& sizes) const;
    void ShareSpareRoom(const std::vector<Rect*>& members, Sizes& sizes, float length) const;

    int _axis;
    int _across;
};

/// From left to right.
class Row final : public Stack {
public:
    Row() : Stack(0) {}
};

/// From top to bottom.
class Column final : public Stack {
public:
    Column() : Stack(1) {}
};

/// Equal cells, row after row.
class Grid final : public Layout {
public:
    Vector2 cell{100};
    int columns = 0;  ///< 0 for as many as fit.

    static void Describe(Contract<Grid>& contract);

    float PreferredWidth() override;
    float PreferredHeight(float width) override;
    void Arrange() override;

private:
    int ColumnsIn(float roomWidth) const;
    Vector2 Extent(int columnCount) const;
};

/// Gives its object a fixed shape that just covers the parent, or just fits into it.
class AspectFit final : public Behaviour {
public:
    float aspect = 16.0f / 9;  ///< Width over height.
    bool covers = true;

    static void Describe(Contract<AspectFit>& contract);

    void Apply();
};

/// The size of that shape which just covers `room`, or just fits into it.
Vector2 SizeWithAspect(Vector2 room, float aspect, bool covers);

}  // namespace Corvane::Engine
