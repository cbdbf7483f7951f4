#pragma once

#include "engine/scene/Behaviour.h"
#include "gameplay/Services.h"

namespace Corvane::Tumbra2 {

/// Beside the panel manager of a level: lets the level open its panels.
class LevelPanelHost final : public Behaviour, public LevelPanels {
public:
    void OpenPanel(int index, bool atOnce) override;
    bool CanLeavePausePanel() const override;

private:
    void OnCreate() override { Service<LevelPanels>::Provide(this); }
};

}  // namespace Corvane::Tumbra2
