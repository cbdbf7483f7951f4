#pragma once

#include "engine/core/Curve.h"
#include "engine/scene/Template.h"
#include "framework/Singleton.h"
#include "ui/menu/levels/LevelCard.h"

namespace Corvane::Tumbra2 {

/// The carousel of the levels. Its position is counted in cards: at 2 the third card is in the centre.
class LevelCardsController final : public Singleton<LevelCardsController>, public DragListener {
public:
    Ref<AlphaGroup> carouselGroup;
    std::shared_ptr<Sprite> questLockedIcon, questClearIcon;
    float sensitivity = 1;             ///< Cards for 100 units of a drag.
    Curve alphaCurve, glowAlphaCurve;  ///< By a card's distance from the centre; to the left it is negative.
    /// A card's parent gives it its place in the drawing order. From far right to far left.
    std::array<Ref<SceneObject>, 7> containers;
    std::shared_ptr<Template> levelCardPrefab;
    Ref<Label> levelIndexText, levelNameText, levelScoreHs, levelScoreSr;

    std::vector<Ref<LevelCard>> levelCards;
    int targetProgress = 0;  ///< The card that is centred, or is on its way there.
    bool isDragging = false;

    static void Describe(Contract<LevelCardsController>& contract);

    void OnOpenPanel(int targetLevel, bool forceRefreshLevelCards);
    void SetTargetLevelCard(int level);
    void SetLevelNameAndScore(int level) const;
    /// Enters the centred level, and centres any other.
    void OnLevelClicked(const std::shared_ptr<LevelData>& levelData);
    Task<> EnterLevel(std::shared_ptr<LevelData> levelData);

private:
    void OnCreate() override;
    void FixedUpdate() override;
    void OnDrag(const Pointer& pointer) override;
    void OnEndDrag(const Pointer&) override;

    float CardCount() const { return static_cast<float>(levelCards.size()); }
    void TargetNearestCard();
    void LayOut(LevelCard& card, float offset) const;

    float _lerpedProgress = 0;
};

}  // namespace Corvane::Tumbra2
