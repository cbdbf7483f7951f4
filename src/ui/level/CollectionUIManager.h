#pragma once

#include "engine/scene/Template.h"
#include "framework/Singleton.h"
#include "level/Services.h"

namespace Corvane::Engine {
class Picture;
class Label;
}  // namespace Corvane::Engine

namespace Corvane::Tumbra2 {

struct CollectionItemUIData {
    int count = 0;
    int maxCount = 0;  ///< How many the level holds; 0 for a kind that shows no total.
    CollectionKind prototype;
};

/// The counter of one kind of collectible.
class CollectionUI final : public Behaviour {
public:
    Ref<Picture> icon;
    Ref<Label> count, slash, maxCount;

    void Initialize(const CollectionItemUIData& data) const;

    static void Describe(Contract<CollectionUI>& contract);
};

/// Counts what the player has collected, and shows the counters in up to three rows.
class CollectionUIManager final : public Singleton<CollectionUIManager>, public CollectionCounters {
public:
    std::shared_ptr<Template> counterTemplate;
    std::vector<std::shared_ptr<CollectionItemPrototype>> allPrototypesList;  ///< The kinds the scene knows of.
    Ref<SceneObject> line1, line2, line3;
    std::shared_ptr<CollectionItemPrototype> scorePrototype;

    // A kind that was never registered counts 0 and takes no change.
    void Register(const CollectionKind& prototype) override;
    void AddCount(const CollectionKind& prototype, int value) override
    {
        SetCount(prototype, GetCount(prototype) + value);
    }
    void SetCount(const CollectionKind& prototype, int value);
    void AddMaxCount(const CollectionKind& prototype, int value)
    {
        SetMaxCount(prototype, GetMaxCount(prototype) + value);
    }
    void SetMaxCount(const CollectionKind& prototype, int value);
    int GetCount(const CollectionKind& prototype) const override;
    int GetMaxCount(const CollectionKind& prototype) const;
    CollectionKind GetPrototypeDataByName(std::string_view prototypeName) const;

    bool IsCollectAllScores() const;
    void UpdateUI() { _needUpdateUI = true; }
    /// Makes up a kind, to try the rows with.
    void TestAddCollection();

    static void Describe(Contract<CollectionUIManager>& contract);

private:
    void OnCreate() override;
    void LateUpdate() override;
    void OnLifeStart(bool isRestart);
    std::vector<CollectionItemUIData> GetUIData() const;
    void Rebuild();

    OrderedMap<std::string, CollectionKind> _prototypeDic;       ///< The known kinds by name; nothing asks it yet.
    OrderedMap<CollectionKind, CollectionItemUIData> _counters;  ///< In the order the kinds were registered.
    bool _needUpdateUI = false;
    int _testAddCollectionIndex = 0;
};

}  // namespace Corvane::Tumbra2
