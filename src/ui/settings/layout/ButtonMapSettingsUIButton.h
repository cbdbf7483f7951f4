#pragma once

#include "engine/widgets/graphics/Picture.h"
#include "engine/widgets/pointers/Pointer.h"
#include "framework/settings/SettingsJson.h"

namespace Corvane::Tumbra2 {

/// The copy of a touch button that the player moves about in the layout editor. It is anchored, by its own centre, at
/// the centre of the editor's surface.
class ButtonMapSettingsUIButton final : public Behaviour, public PressListener, public DragListener {
public:
    static constexpr float GridStep = 0.001f;  ///< Of the screen.

    Ref<Picture> selectionImage;  ///< Optional.
    Color normalColor = Color::Clear;
    Color selectedColor = Color::White;

    static void Describe(Contract<ButtonMapSettingsUIButton>& contract);

    void SetSelected();
    void UnSelect() const { Highlight(normalColor); }

    ButtonMapButtonData GetButtonMapButtonData() const;
    void SetButtonMapButtonData(const ButtonMapButtonData& layout) const;

    /// As fractions of the surface, from its bottom left corner.
    Vector2 GetElementCenterPercent() const;
    /// Places it as a stored layout says, wherever that is.
    void SetElementCenterByPercent(Vector2 percent) const;
    /// Places it as near there as it can stand wholly on the surface and clear of the editor's tools. Every edit places
    /// it so, the button's turn and size as they are now; a stored layout is shown as the level fits it to the screen.
    void MoveCenterTowards(Vector2 percent) const;
    void SetScale(float scale) const { GetTransform().SetLocalScale(Vector3(scale)); }
    void SetClockwiseTurn(int degrees) const;

private:
    void OnCreate() override { UnSelect(); }
    void OnPointerClick(const Pointer&) override { SetSelected(); }
    void OnBeginDrag(const Pointer& pointer) override;
    void OnDrag(const Pointer& pointer) override;
    void OnEndDrag(const Pointer&) override;
    void Highlight(Color color) const;

    Vector2 _pointerOffset;  ///< From the finger that holds it to its centre.
};

}  // namespace Corvane::Tumbra2
