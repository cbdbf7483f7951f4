/*
 * Makes the component that belongs to a slot's kind and fills a slot from a document. The concrete
 * classes are brought together here, so Item.h can do with forward declarations of them.
 */
#include "level/items/ItemSlot.h"

#include "level/components/Collection.h"
#include "level/components/Joint.h"
#include "level/components/Light.h"
#include "level/components/ParticleEmitter.h"
#include "level/components/PhysicsObject.h"
#include "level/components/Renderer.h"
#include "level/components/RoadComponent.h"
#include "level/components/SmallComponents.h"
#include "level/components/Trigger.h"
#include "level/links/ItemLink.h"
#include "level/paths/WayPath.h"

namespace Corvane::Tumbra2 {
namespace {

// ItemSlot casts its component to its own type without a check, so each case must return the class
// that Item.h pairs with that kind.
std::unique_ptr<ItemComponent> NewComponent(SceneObjectComponentType componentType)
{
    switch (componentType) {
    case RoadComponent::Kind: return RoadComponent::Make();
    case ItemSettings::Kind: return std::make_unique<ItemSettings>();
    case Renderer::Kind: return std::make_unique<Renderer>();
    case PhysicsObject::Kind: return std::make_unique<PhysicsObject>();
    case ItemLink::Kind: return std::make_unique<ItemLink>();
    case Trigger::Kind: return std::make_unique<Trigger>();
    case Joint::Kind: return std::make_unique<Joint>();
    case WayPoint::Kind: return std::make_unique<WayPoint>();
    case WayPath::Kind: return std::make_unique<WayPath>();
    case Collection::Kind: return std::make_unique<Collection>();
    case Light::Kind: return std::make_unique<Light>();
    case ParticleEmitter::Kind: return std::make_unique<ParticleEmitter>();
    case AudioPlayer::Kind: return std::make_unique<AudioPlayer>();
    case Decal::Kind: return std::make_unique<Decal>();
    case CustomCamera::Kind: return std::make_unique<CustomCamera>();
    case Executor::Kind: return std::make_unique<Executor>();
    default: throw OutOfRangeError("componentType", componentType);
    }
}

}  // namespace

ItemComponent& AnyItemSlot::Renew()
{
    // The new component is built before the old one is freed, so an unknown kind throws and leaves
    // the slot as it was. Pointers to the old component are invalid afterwards. `enabled` is not
    // touched.
    component = NewComponent(kind);
    return *component;
}

void AnyItemSlot::Read(AnyItemSlot& slot, const Json& json, DocumentLinks* links)
{
    // A null value switches the kind off but leaves any component in its slot. An empty object {}
    // switches it on, with a new component whose record keeps its defaults.
    slot.enabled = !json.IsNull();
    if (slot.enabled)
        slot.Renew().ReadAuthored(json, links);
}

}  // namespace Corvane::Tumbra2
