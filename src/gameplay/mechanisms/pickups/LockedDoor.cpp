/*
 * When the ball enters, one key is taken from the shared counters and the door's joint is broken.
 * At each life start the door is either relocked or, after a delay, opened again at no cost. The
 * unlocked flag stops a second key from being spent and tells the next life that the door had been
 * opened.
 */
#include "gameplay/mechanisms/pickups/LockedDoor.h"

#include "engine/render/objects/MeshRenderer.h"
#include "gameplay/LevelManager.h"
#include "gameplay/effects/Feedback.h"
#include "level/Services.h"
#include "level/items/Item.h"
#include "physics/FrameTimer.h"

namespace Corvane::Tumbra2 {

namespace {

constexpr int ReopenTicks = 100;  // The new life has built the joint again by then.

bool SpendKey(const CollectionItemPrototype* kind)
{
    CollectionCounters& counters = Service<CollectionCounters>::Get();
    // A null kind counts as having no key, which is what lets the secondary prototype be left
    // unset.
    if (!kind || counters.GetCount(kind->settingsCollectionPrototypeData) <= 0)
        return false;
    counters.AddCount(kind->settingsCollectionPrototypeData, -1);
    return true;
}

}  // namespace

void LockedDoor::Start()
{
    LevelManager::Instance()->onLifeStart.Add(this, &LockedDoor::OnLifeStart);
}

void LockedDoor::ExecuteOnTriggerEnter(const TriggerEvent& event)
{
    if (!unlocked && TriggerItemIsPlayer(event))
        UnlockDoor();
}

/// A door stays open over a death where its key would have been kept.
Task<> LockedDoor::OnLifeStart(bool isRestart)
{
    const auto& key = Require(Require(collectionItemPrototype).settingsCollectionPrototypeData);
    if (isRestart || !unlocked || key.collectionResetType != CollectionResetType::OnRestart) {
        RelockDoor();
        co_return;
    }
    // The flag stays true during the wait, so a ball that enters meanwhile spends no key.
    co_await FrameTimer::StartTimerAsync(ReopenTicks);
    Log::Info("Unlock door...");
    Open();
}

void LockedDoor::UnlockDoor()
{
    // The secondary key is tried only if the first could not be spent, so one entry never costs
    // both.
    if (!SpendKey(collectionItemPrototype.get()) && !SpendKey(secondaryCollectionItemPrototype.get()))
        return;
    Open();
    // Played here and not in Open, so reopening after a death is silent.
    Feedback::PlayFlat(audioClip);
}

void LockedDoor::Open()
{
    BreakJointOf(&*jointItem);
    unlocked = true;
    display->SetEnabled(false);
}

void LockedDoor::RelockDoor()
{
    unlocked = false;
    display->SetEnabled(true);
}

void LockedDoor::Describe(Contract<LockedDoor>& contract)
{
    contract.Member("collectionItemPrototype", &LockedDoor::collectionItemPrototype)
        .Member("secondaryCollectionItemPrototype", &LockedDoor::secondaryCollectionItemPrototype)
        .Member("jointItem", &LockedDoor::jointItem)
        .Member("audioClip", &LockedDoor::audioClip)
        .Member("display", &LockedDoor::display);
}

}  // namespace Corvane::Tumbra2
