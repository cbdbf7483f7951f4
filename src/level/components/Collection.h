#pragma once

#include "level/items/ItemComponent.h"
#include "level/records/CollectionData.h"

namespace Corvane::Tumbra2 {

struct TriggerEvent;

/// Makes an item a collectible: it spins, and the ball takes it by entering the item's trigger.
class Collection final : public ItemComponentOf<SceneObjectComponentType::Collection, CollectionData> {
public:
    void Init(Item& baseItem) override;
    void ApplyData() override;
    void ResetApply(bool fullReset) override;
    bool LinkData(const SceneObjectComponent* record) override;

    /// Once: finds its kind, and has the counters expect one more of it.
    void RegisterCollection();
    /// The pick-up.
    void GetItem();
    void ResetCollection();

private:
    void OnTriggerEnter(const TriggerEvent& event);
    void OnPhysicsUpdate();

    CollectionKind _collectionItemPrototype;
    bool _isGot = false;
};

}  // namespace Corvane::Tumbra2
