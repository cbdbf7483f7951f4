#pragma once

#include "gameplay/Services.h"

namespace Corvane::Tumbra2 {

/// Answers a level's questions about the store and the menu.
class StoreFrontEnd final : public Mortal, public FrontEnd {
public:
    StoreFrontEnd() { Service<FrontEnd>::Provide(this); }

    Task<int> GetCanContinueGameTime() override;
    void ReturnToLevelSelect(bool isLevelSelect) override;
};

}  // namespace Corvane::Tumbra2
