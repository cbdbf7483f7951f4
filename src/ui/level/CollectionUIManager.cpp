/*
 * Keeps a count and a total for each registered kind of collectible and lays out their counters in
 * rows. Changes to the numbers only raise a flag, and LateUpdate then rebuilds all the widgets at
 * once. A kind has to be registered before its numbers can change. The scene's list of prototypes
 * is checked for duplicate names on creation, but it registers nothing by itself.
 */
#include "ui/level/CollectionUIManager.h"

#include "engine/core/Random.h"
#include "engine/widgets/graphics/Picture.h"
#include "engine/widgets/layout/Rect.h"
#include "engine/widgets/text/Label.h"
#include "gameplay/LevelManager.h"
#include "level/maps/CustomMapAssetManager.h"

#include <algorithm>

namespace Corvane::Tumbra2 {

constexpr float CounterGap = 10;
constexpr int LargestIcon = 8192;

void CollectionUI::Initialize(const CollectionItemUIData& data) const
{
    const SettingsCollectionPrototypeData& kind = Require(data.prototype);
    // A kind either brings its own texture or has it looked up by its short path.
    icon->SetTexture(kind.forceSetTexture ? kind.texture
                                          : CustomMapAssetManager::Instance()->GetTexture(kind.textureShortPath,
                                                                                          LargestIcon, false, false));
    count->text = std::to_string(data.count);
    maxCount->text = std::to_string(data.maxCount);
    slash->Object().SetActive(kind.showMaxCount);
    maxCount->Object().SetActive(kind.showMaxCount);
}

void CollectionUI::Describe(Contract<CollectionUI>& contract)
{
    contract.Member("icon", &CollectionUI::icon)
        .Member("count", &CollectionUI::count)
        .Member("slash", &CollectionUI::slash)
        .Member("maxCount", &CollectionUI::maxCount);
}

void CollectionUIManager::OnCreate()
{
    Singleton::OnCreate();
    Service<CollectionCounters>::Provide(this);
    LevelManager::Instance()->onLifeStart.Add(this, &CollectionUIManager::OnLifeStart);
    for (const auto& prototype : allPrototypesList) {
        const CollectionKind& kind = Require(prototype).settingsCollectionPrototypeData;
        // Two prototypes with the same name stop the setup with an error, so that neither silently
        // replaces the other.
        if (_prototypeDic.Contains(Require(kind).collectionName))
            throw DataError("The kind of collectible '{}' is known twice", kind->collectionName);
        _prototypeDic[kind->collectionName] = kind;
    }
}

void CollectionUIManager::LateUpdate()
{
    // The flag is cleared before rebuilding, and several changes between two calls cost one
    // rebuild.
    if (std::exchange(_needUpdateUI, false))
        Rebuild();
}

void CollectionUIManager::OnLifeStart(bool isRestart)
{
    // A restart clears every count, while any other new life clears only the kinds that ask for
    // it. Totals stay as they are.
    for (auto& [kind, counter] : _counters)
        if (isRestart || kind->collectionResetType == CollectionResetType::OnLifeStart)
            counter.count = 0;
    UpdateUI();
}

void CollectionUIManager::Register(const CollectionKind& prototype)
{
    const bool showsTotal = Require(prototype).showMaxCount;
    // The first call creates a counter at 0, and later calls keep its count. Each call also adds
    // one to the total of a kind that shows it, so three calls give a total of 3.
    _counters[prototype].prototype = prototype;
    if (showsTotal)
        AddMaxCount(prototype, 1);
}

void CollectionUIManager::SetCount(const CollectionKind& prototype, int value)
{
    if (CollectionItemUIData* counter = _counters.Find(prototype))
        counter->count = value;
    UpdateUI();
}

void CollectionUIManager::SetMaxCount(const CollectionKind& prototype, int value)
{
    // The prototype is read only once its counter is found, so an unknown kind is skipped. A kind
    // that shows no total keeps its 0.
    if (CollectionItemUIData* counter = _counters.Find(prototype); counter && prototype->showMaxCount)
        counter->maxCount = value;
    UpdateUI();
}

int CollectionUIManager::GetCount(const CollectionKind& prototype) const
{
    const CollectionItemUIData* counter = _counters.Find(prototype);
    return counter ? counter->count : 0;
}

int CollectionUIManager::GetMaxCount(const CollectionKind& prototype) const
{
    const CollectionItemUIData* counter = _counters.Find(prototype);
    return counter ? counter->maxCount : 0;
}

CollectionKind CollectionUIManager::GetPrototypeDataByName(std::string_view prototypeName) const
{
    // Searches the registered kinds, so a name that is only in the scene's list gives null.
    for (const auto& [kind, counter] : _counters)
        if (kind->collectionName == prototypeName)
            return kind;
    return nullptr;
}

bool CollectionUIManager::IsCollectAllScores() const
{
    const CollectionItemUIData* scores = _counters.Find(Require(scorePrototype).settingsCollectionPrototypeData);
    // False when the score kind was never registered or shows no total.
    return scores && scores->prototype->showMaxCount && scores->count == scores->maxCount;
}

void CollectionUIManager::TestAddCollection()
{
    const auto kind = std::make_shared<SettingsCollectionPrototypeData>();
    // The rising index gives each made-up kind its own name and sorts it behind the earlier ones.
    kind->priority = ++_testAddCollectionIndex;
    kind->collectionName = std::to_string(kind->priority);
    kind->collectionResetType = CollectionResetType::OnRestart;
    kind->alwaysShow = kind->forceSetTexture = true;
    Register(kind);
    AddCount(kind, Random::Shared().Range(1, 100));
}

std::vector<CollectionItemUIData> CollectionUIManager::GetUIData() const
{
    std::vector<CollectionItemUIData> shown;
    // A kind with a count of 0 stays hidden unless it is marked to show at all times.
    for (const auto& [kind, counter] : _counters)
        if (counter.count != 0 || kind->alwaysShow)
            shown.push_back(counter);
    // The sort is stable, so kinds of equal priority stay in the order they were registered.
    std::ranges::stable_sort(shown, {},
                             [](const CollectionItemUIData& counter) { return counter.prototype->priority; });
    return shown;
}

void CollectionUIManager::Rebuild()
{
    const std::array lines{&*line1, &*line2, &*line3};
    for (const SceneObject* line : lines)
        for (SceneObject* widget : line->Children())
            widget->Destroy();

    // The first line's width is the limit for all three rows.
    const float room = line1->Get<Rect>().LocalArea().Size().x;
    std::size_t row = 0;
    float used = 0;
    for (const CollectionItemUIData& data : GetUIData()) {
        SceneObject& widget = Require(counterTemplate).Instantiate(lines[row]);
        widget.Get<CollectionUI>().Initialize(data);
        // Measured after Initialize, since the width depends on the texts just set.
        const float width = widget.Get<Rect>().PreferredWidth();
        // With a room of 300 and counters 90 wide, used goes 100, 200, 300. The fourth would make
        // 400, so it moves to the next row, where used starts again at 90.
        used += CounterGap + width;
        if (used <= room)
            continue;
        // Once the last row is full, the counter that did not fit is removed and the remaining
        // ones are not built.
        if (++row == lines.size())
            return widget.Destroy();
        widget.SetParent(lines[row]);
        used = width;
    }
}

void CollectionUIManager::Describe(Contract<CollectionUIManager>& contract)
{
    contract.Member("counterTemplate", &CollectionUIManager::counterTemplate)
        .Member("allPrototypesList", &CollectionUIManager::allPrototypesList)
        .Member("line1", &CollectionUIManager::line1)
        .Member("line2", &CollectionUIManager::line2)
        .Member("line3", &CollectionUIManager::line3)
        .Member("scorePrototype", &CollectionUIManager::scorePrototype);
}

}  // namespace Corvane::Tumbra2
