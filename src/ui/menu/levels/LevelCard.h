/*
 * Holds the widgets of one card and the level it shows; LevelCardsController makes the cards, lays
 * them out through the canvas and the two groups, and gets their taps back.
 */
#pragma once

#include "engine/widgets/graphics/Picture.h"
#include "engine/widgets/layout/Canvas.h"
#include "engine/widgets/pointers/Pointer.h"
#include "engine/widgets/text/Label.h"
#include "framework/levels/LevelData.h"
#include "ui/framework/controls/UITag.h"

namespace Corvane::Tumbra2 {

/// One level on the carousel: its picture, difficulty and quests.
class LevelCard final : public Behaviour, public PressListener {
public:
    Ref<Canvas> canvas;
    Ref<AlphaGroup> cardGroup, glowGroup;
    Ref<Picture> cover;
    Ref<UITag> easyTag, normalTag, hardTag, expertTag, masterTag;
    // Quest n uses entry n of both arrays, so they must keep the same length and order.
    std::array<Ref<Picture>, 4> questIcons;
    std::array<Ref<Label>, 4> questTexts;
    Ref<SceneObject> locked;

    static void Describe(Contract<LevelCard>& contract);

    void SetLevel(std::shared_ptr<LevelData> levelData);
    void SetQuestClearStatus(std::size_t questIndex, bool clear) const;

private:
    void OnPointerClick(const Pointer&) override;
    void ShowDifficulty() const;

    // Empty until SetLevel, which must store it before ShowDifficulty reads it.
    std::shared_ptr<LevelData> _levelData;
};

}  // namespace Corvane::Tumbra2
