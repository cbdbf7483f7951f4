#pragma once

#include "framework/Singleton.h"
#include "gameplay/Services.h"

namespace Corvane::Engine {
class Picture;
}

namespace Corvane::Tumbra2 {

/// Shows the flashes at the screen's edge, and lets them fade.
class LevelColorEdgeUI final : public Singleton<LevelColorEdgeUI>, public ScreenEdge {
public:
    Ref<Picture> redEdge, orangeEdge, greenEdge, blueEdge;

    static void Describe(Contract<LevelColorEdgeUI>& contract);

private:
    void OnCreate() override;
    void Update() override;
};

}  // namespace Corvane::Tumbra2
