#pragma once

#include "engine/widgets/text/Label.h"
#include "framework/Singleton.h"

namespace Corvane::Tumbra2 {

class LevelCardsController;

/// The menu's level select: the carousel, and the count of what the player has achieved.
class SelectLevelUI final : public Singleton<SelectLevelUI> {
public:
    int NeedSelectLevel = 1;            ///< The number of the level that is centred when the page opens.
    bool needForceRefreshCard = false;  ///< What the cards show is out of date.
    Ref<LevelCardsController> levelCardsController;
    Ref<Label> questMinText, questMaxText;
    Ref<Label> challengeMinText, challengeMaxText;

    static void Describe(Contract<SelectLevelUI>& contract);

    void OnOpenPanel();

private:
    void OnCreate() override;
};

}  // namespace Corvane::Tumbra2
