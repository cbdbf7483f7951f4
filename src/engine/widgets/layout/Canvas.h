#pragma once

#include "engine/widgets/layout/Rect.h"

namespace Corvane::Engine {

/// The top of a tree of widgets. It covers the screen, and is at least 1920 by 1080 units whatever the screen's shape.
/// A canvas below another is only a switch: disabling it hides its part of the tree, which stays active.
class Canvas final : public Behaviour {
public:
    static constexpr Vector2 ReferenceSize{1920, 1080};

    int order = 0;  ///< A higher one is drawn over a lower one, and is hit first.

    static void Describe(Contract<Canvas>& contract) { contract.Member("order", &Canvas::order); }

    /// The enabled topmost canvases, from back to front.
    static std::vector<Canvas*> Roots();
    /// In pixels.
    static Area Screen();
    /// Pixels to a unit.
    static float Scale();
    /// Of every topmost canvas, in units.
    static Vector2 Size() { return Screen().Size() / Scale(); }

    bool IsRoot() const;
    void CoverScreen();

private:
    void OnEnable() override;
    void OnDisable() override;
};

/// Fades an object with all below it, and says whether they can be touched. What is wholly faded out never can.
class AlphaGroup final : public Behaviour {
public:
    float alpha = 1;
    bool interactable = true;   ///< When false, pointers are stopped but nothing answers them.
    bool takesPointers = true;  ///< When false, pointers pass through.

    static void Describe(Contract<AlphaGroup>& contract)
    {
        contract.Member("alpha", &AlphaGroup::alpha)
            .Member("interactable", &AlphaGroup::interactable)
            .Member("takesPointers", &AlphaGroup::takesPointers);
    }
};

/// What lies below this object is neither drawn nor hit outside its upright box on the screen.
class Clip final : public Behaviour {};

}  // namespace Corvane::Engine
