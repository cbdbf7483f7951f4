/*
 * Runs a collectible from registration to pick-up and reset. Its kind is looked up once, from Init
 * or LinkData, and reported to the counters; the trigger then calls OnTriggerEnter, which hands a
 * valid touch to GetItem. The item is hidden and not destroyed when taken, and _isGot remembers
 * this so that a reset can choose between bringing it back and hiding it again. A callback after
 * each physics step spins it during play.
 */
#include "level/components/Collection.h"

#include "engine/entities/DefaultWorld.h"
#include "level/Services.h"
#include "level/components/PhysicsObject.h"
#include "level/components/Trigger.h"
#include "level/items/ItemDictionaryManager.h"
#include "level/maps/CustomMapAssetManager.h"
#include "level/maps/settings/CustomMapSceneSettings.h"
#include "physics/Components.h"
#include "physics/Services.h"
#include "physics/systems/AfterPhysicsUpdateSystem.h"

namespace Corvane::Tumbra2 {
namespace {

constexpr float HalfTurnDegrees = 180;
constexpr float PickUpVolume = 0.5f;
constexpr float PickUpAudibleMetres = 20;

CollectionKind FindKind(const CollectionData& data)
{
    // A forced prototype wins even when it is null: the name is then not tried.
    if (data.forceSelectPrototype)
        return data.prototype ? data.prototype->settingsCollectionPrototypeData : nullptr;
    const CollectionKind* kind = CustomMapSceneSettings::Instance()->collectionItemPrototypes.Find(data.collectionName);
    return kind ? *kind : nullptr;
}

}  // namespace

void Collection::Init(Item& baseItem)
{
    ItemComponent::Init(baseItem);
    AfterPhysicsUpdateSystem::RegisterAction(Object().name + "_Collection", this, &Collection::OnPhysicsUpdate);
    _isGot = false;
    // Without a name, registration is left to LinkData, which brings the record.
    if (!data.collectionName.empty())
        RegisterCollection();
}

void Collection::ApplyData()
{
    if (item->trigger)
        item->trigger->onTriggerEnter.Add(this, &Collection::OnTriggerEnter);
}

void Collection::ResetApply(bool fullReset)
{
    // An item that never found its kind takes no part in resets.
    if (!_collectionItemPrototype)
        return;
    // A full reset brings back every kind; a restart of life, only those marked OnLifeStart.
    if (fullReset || _collectionItemPrototype->collectionResetType == CollectionResetType::OnLifeStart)
        ResetCollection();
    else if (_isGot)
        item->SetActive(false);  // The item's reset has just shown it.
}

bool Collection::LinkData(const SceneObjectComponent* record)
{
    if (!ItemComponentOf::LinkData(record)) {
        Log::Error("{}", record ? "Data is not CollectionData" : "Data is null");
        return false;
    }
    // Init may have registered already, in which case this call does nothing.
    RegisterCollection();
    return true;
}

void Collection::RegisterCollection()
{
    // This guard keeps an item from being counted twice by the counters. The field is set last,
    // and a failed search leaves it null, so a later call can try again.
    if (_collectionItemPrototype)
        return;
    const CollectionKind kind = FindKind(data);
    if (!kind)
        return Log::Error("Cannot find prototype: {}", Object().name);
    Service<CollectionCounters>::Get().Register(kind);
    Log::Info("=========Register Collection {}", kind->collectionName);
    _collectionItemPrototype = kind;
}

void Collection::GetItem()
{
    if (!_collectionItemPrototype)
        return Log::Error("prototype is null! {}", Object().name);
    Service<CollectionCounters>::Get().AddCount(_collectionItemPrototype, 1);

    const Transform& transform = GetTransform();
    Service<CollectionEffects>::Get().SpawnCollectionExplosion(transform.WorldPose(), transform.WorldScale());
    const auto clip = data.forceSelectSfx ? data.audioClip : CustomMapAssetManager::Instance()->GetAudio(data.sfx);
    Service<SoundEffects>::Get().PlaySFX({.clip = clip,
                                          .volume = PickUpVolume,
                                          .pitch = 1,
                                          .is3DAudio = true,
                                          .maxDistance = PickUpAudibleMetres,
                                          .pos = transform.Position()});

    // A later partial reset relies on this flag to hide the item again.
    _isGot = true;
    item->SetActive(false);
}

void Collection::ResetCollection()
{
    item->SetActive(true);
    _isGot = false;
}

void Collection::OnTriggerEnter(const TriggerEvent& event)
{
    const auto* other = ItemDictionaryManager::GetItemComponent<PhysicsObject>(event.objectId);
    // Touches outside play do not count, nor do those of bodies without the player's tag. An
    // object with no PhysicsObject gives null and is ignored.
    if (Service<LevelFlow>::Get().IsPlaying() && other && DefaultWorld::Entities().Has<PlayerTag>(other->entity))
        GetItem();
}

void Collection::OnPhysicsUpdate()
{
    // The velocity is in half turns a second: 0.5 turns the item by 90 degrees a second, a full
    // turn in four seconds.
    const Vector3 turn = Vector3(data.rotationVelocity) * Time::FixedDeltaTime * HalfTurnDegrees;
    if (turn == Vector3(0) || !Service<LevelFlow>::Get().IsPlaying())
        return;
    Transform& transform = GetTransform();
    // Multiplying on the right turns the item about its own axes. Normalizing keeps rounding
    // errors from building up over many steps.
    transform.SetLocalRotation(glm::normalize(transform.LocalRotation() * FromEuler(turn)));
}

}  // namespace Corvane::Tumbra2
