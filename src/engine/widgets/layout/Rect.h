#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/widgets/layout/Area.h"

namespace Corvane::Engine {

/// A behaviour that would like its object to be of some size.
class Measurable {
public:
    virtual float PreferredWidth() = 0;
    virtual float PreferredHeight(float width) = 0;
    /// With nothing to show, it takes no place in a layout, and no spacing.
    virtual bool IsBlank() const { return false; }

protected:
    ~Measurable() = default;
};

/// The rectangle of an object on a canvas, in canvas units, y up. An object that is authored without one fills its
/// parent. The object's origin is the pivot; in world space, which for widgets is the screen, a unit is a pixel.
class Rect final : public Behaviour {
public:
    enum class Fit { None, Width, Height, Both };
    friend void Describe(EnumContract<Fit>& contract) { contract.Values({"None", "Width", "Height", "Both"}); }

    Area span = UnitArea;  ///< What it holds on to, as fractions of the parent.
    Insets margin;         ///< Taken off the span.
    Vector2 pivot{0.5f};
    Vector2 size;         ///< Added to the size of the span. In a layout, 0 asks for what the content prefers.
    Vector2 offset;       ///< Added to the position. Animation and scrolling use it, so the authored place is kept.
    Fit fit = Fit::None;  ///< Grows to what its content prefers.
    float grow = 0;       ///< Its share of the spare room in a row or column.
    bool ignoreLayout = false;

    static void Describe(Contract<Rect>& contract);

    /// Adds one where there is none.
    static Rect& Of(SceneObject& object) { return object.FindOrAdd<Rect>(); }
    static Rect& Of(const Behaviour& behaviour) { return Of(behaviour.Object()); }

    /// Sets the span, and puts the pivot on the same side.
    void SetAnchor(Anchor anchor);

    /// Of the pivot, from its place in the span. Moving the object by its transform changes it too.
    Vector2 Position() const;
    void SetPosition(Vector2 position);

    Vector2 Size() const;
    /// In the object's own space.
    Area LocalArea() const;
    /// The box around it, in pixels from the bottom left corner of the screen.
    Area ScreenArea() const;
    Vector2 ScreenToLocal(Vector2 point) const;

    /// Its `size`, or what its content prefers.
    float PreferredWidth() const;
    float PreferredHeight(float width) const;

    /// Lays out this object and all below it at once. Every canvas does so at the end of each frame.
    void LayOut();
    /// For layouts: the place in the parent's space that it takes instead of its span.
    void SetSlot(const Area& slot);

private:
    static bool ReadAnchorFirst(Rect& rect, const Json& json);

    /// In the parent's space, before the position is added.
    Area Frame() const;
    bool HasSlot() const { return _slotOwner && _slotOwner.Get() == Object().Parent() && !ignoreLayout; }
    bool Fits(Fit axis) const { return fit == axis || fit == Fit::Both; }
    void Place();

    Anchor _anchor = Anchor::Fill;
    Vector2 _position;
    Vector2 _placed;  ///< The local position that `Place` last gave the object.
    Vector2 _fitted;
    Area _slot;
    Ref<SceneObject> _slotOwner;
};

}  // namespace Corvane::Engine
