/*
 * Works out where a widget lies and moves its transform there. LayOut goes down the tree, parents
 * first: it settles the fitted size, places the object, lets its layout give slots to the
 * children, and then lays those out. Frame is the common source of size and place, and asks up the
 * tree until it meets a slot, a topmost canvas or an object without a parent.
 */
#include "engine/widgets/layout/Rect.h"

#include "engine/widgets/layout/Canvas.h"
#include "engine/widgets/layout/Layouts.h"

namespace Corvane::Engine {

void Rect::Describe(Contract<Rect>& contract)
{
    contract.Member("anchor", &Rect::_anchor)
        .Member("position", &Rect::_position)
        .Member("size", &Rect::size)
        .Member("span", &Rect::span)
        .Member("margin", &Rect::margin)
        .Member("pivot", &Rect::pivot)
        .Member("fit", &Rect::fit)
        .Member("grow", &Rect::grow)
        .Member("ignoreLayout", &Rect::ignoreLayout)
        .Shorthand<ReadAnchorFirst>();
}

/// The anchor only gives the defaults of `span` and `pivot`. Without one, whatever has a size sits in the centre.
bool Rect::ReadAnchorFirst(Rect& rect, const Json& json)
{
    if (const Json* anchor = json.Find("anchor"))
        rect.SetAnchor(FromJson<Anchor>(*anchor));
    else if (json.Find("size") || json.Find("fit"))
        rect.SetAnchor(Anchor::Center);
    // False passes the record on to be read member by member, over the defaults set here.
    return false;
}

void Rect::SetAnchor(Anchor anchor)
{
    span = SpanOf(anchor);
    pivot = span.Center();
}

Vector2 Rect::Position() const
{
    // What the transform has moved since Place last ran counts as part of the position: from 100
    // to 110 adds 10.
    return _position + (Vector2(GetTransform().LocalPosition()) - _placed);
}

void Rect::SetPosition(Vector2 position)
{
    _position = position;
    // Without this, an earlier move of the transform would be added to the new position.
    _placed = GetTransform().LocalPosition();
    Place();
}

Area Rect::Frame() const
{
    if (HasSlot())
        return _slot;
    if (const auto* canvas = Object().Find<Canvas>(); canvas && canvas->IsRoot())
        return {{}, Canvas::Size()};
    SceneObject* parent = Object().Parent();
    const Area held = (parent ? Of(*parent).LocalArea() : Area()).Part(span).Inside(margin);
    // The pivot stays at the same fraction of the held area, so a size of 20 with a pivot of 0.5
    // adds 10 on both sides.
    return held.Place(glm::max(held.Size() + size, _fitted), pivot);
}

Vector2 Rect::Size() const
{
    return Frame().Size();
}

Area Rect::LocalArea() const
{
    return Area().Place(Size(), pivot);
}

Area Rect::ScreenArea() const
{
    const Area local = LocalArea();
    const Bounds box = Bounds{{local.min, 0}, {local.max, 0}}.Transformed(GetTransform().WorldMatrix());
    return {box.min, box.max};
}

Vector2 Rect::ScreenToLocal(Vector2 point) const
{
    return GetTransform().InverseTransformPoint({point, 0});
}

float Rect::PreferredWidth() const
{
    auto* content = size.x <= 0 || Fits(Fit::Width) ? Object().Find<Measurable>() : nullptr;
    return std::max(size.x, content ? content->PreferredWidth() : 0);
}

float Rect::PreferredHeight(float width) const
{
    auto* content = size.y <= 0 || Fits(Fit::Height) ? Object().Find<Measurable>() : nullptr;
    return std::max(size.y, content ? content->PreferredHeight(width) : 0);
}

void Rect::LayOut()
{
    _fitted = {Fits(Fit::Width) ? PreferredWidth() : 0, 0};
    // The fitted width must be stored first, since Size reads it and the preferred height depends
    // on it.
    if (Fits(Fit::Height))
        _fitted.y = PreferredHeight(Size().x);
    if (auto* fitter = Object().Find<AspectFit>())
        fitter->Apply();
    Place();

    if (auto* layout = Object().Find<Layout>())
        layout->Arrange();
    for (int i = 0; i < Object().ChildCount(); ++i)
        if (SceneObject& child = Object().Child(i); child.IsActiveSelf())
            Of(child).LayOut();
}

void Rect::SetSlot(const Area& slot)
{
    _slot = slot;
    // The slot lapses once the object has another parent.
    _slotOwner = Object().Parent();
}

void Rect::Place()
{
    if (auto* canvas = Object().Find<Canvas>(); canvas && canvas->IsRoot())
        return canvas->CoverScreen();

    // Rounding alone must not move it: a move between two steps would end the blending of a step's move.
    constexpr float LeastMove = 1e-3f;
    // Takes in outside moves before the transform is overwritten. _placed is renewed below, or the
    // same move would count twice.
    _position = Position();
    const Vector2 place = Frame().At(pivot) + _position + offset;
    if (glm::distance(place, Vector2(GetTransform().LocalPosition())) > LeastMove)
        GetTransform().SetLocalPosition({place, 0});
    _placed = GetTransform().LocalPosition();
}

}  // namespace Corvane::Engine
