#pragma once

#include "engine/scene/Behaviour.h"
#include "framework/Namespaces.h"

namespace Corvane::Tumbra2 {

/// Shows a soft still of what the camera sees on its object's `Picture`. Blurring a tiny picture once costs far less
/// than blurring the screen in every frame.
class BlurredView final : public Behaviour {
public:
    static void Describe(Contract<BlurredView>& contract) { contract.Action("Refresh", &BlurredView::Refresh); }

    void Refresh();
};

}  // namespace Corvane::Tumbra2
