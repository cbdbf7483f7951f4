#pragma once

#include "engine/audio/AudioClip.h"
#include "gameplay/mechanisms/Executors.h"
#include "gameplay/mechanisms/pickups/CollectionItem.h"

namespace Corvane::Engine {
class MeshRenderer;
}

namespace Corvane::Tumbra2 {

/// A door that a joint holds shut until the ball brings a key.
class LockedDoor final : public TriggerExecutor {
public:
    std::shared_ptr<CollectionItemPrototype> collectionItemPrototype;
    std::shared_ptr<CollectionItemPrototype> secondaryCollectionItemPrototype;  ///< Optional; spent second.
    Ref<Item> jointItem;
    std::shared_ptr<AudioClip> audioClip;
    Ref<MeshRenderer> display;  ///< The sign of the lock.
    bool unlocked = false;

    LockedDoor() : TriggerExecutor({.enter = true}) {}

    static void Describe(Contract<LockedDoor>& contract);

private:
    void Start() override;
    void ExecuteOnTriggerEnter(const TriggerEvent& event) override;
    Task<> OnLifeStart(bool isRestart);
    void UnlockDoor();
    void Open();
    void RelockDoor();
};

}  // namespace Corvane::Tumbra2
