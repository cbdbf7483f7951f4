/*
 * Holds the table of surface materials and collision filters that the collider builders and world
 * queries read. Describe binds each entry to a key for loading, and the getters then pick entries
 * by enumeration value. GetTriggerCollisionFilter is different: it composes a new filter from the
 * categories of the chosen layers.
 */
#include "physics/builders/PhysicsMaterialLoader.h"

namespace Corvane::Tumbra2 {

void PhysicsMaterialLoader::Describe(Contract<PhysicsMaterialLoader>& contract)
{
    contract.Member("wooden", &PhysicsMaterialLoader::wooden)
        .Member("stone", &PhysicsMaterialLoader::stone)
        .Member("paper", &PhysicsMaterialLoader::paper)
        .Member("ice", &PhysicsMaterialLoader::ice)
        .Member("steel", &PhysicsMaterialLoader::steel)
        .Member("rubber", &PhysicsMaterialLoader::rubber)
        .Member("balloon", &PhysicsMaterialLoader::balloon)
        .Member("sticky", &PhysicsMaterialLoader::sticky)
        .Member("sponge", &PhysicsMaterialLoader::sponge)
        .Member("player", &PhysicsMaterialLoader::player)
        .Member("rigidBody", &PhysicsMaterialLoader::rigidBody)
        .Member("machinery", &PhysicsMaterialLoader::machinery)
        .Member("staticRoad", &PhysicsMaterialLoader::staticRoad)
        .Member("stopper", &PhysicsMaterialLoader::stopper)
        .Member("raycast", &PhysicsMaterialLoader::raycast)
        .Member("none", &PhysicsMaterialLoader::none)
        .Member("withoutPlayer", &PhysicsMaterialLoader::withoutPlayer)
        .Member("onlyPlayer", &PhysicsMaterialLoader::onlyPlayer)
        .Member("trigger", &PhysicsMaterialLoader::trigger);
}

const PhysicsMaterialParameters&
PhysicsMaterialLoader::GetMaterialParameters(PhysicsMaterialType physicsMaterialType) const
{
    // The enumeration value serves as the index, so this order must match PhysicsMaterialType.
    // Swapping two entries would compile and quietly exchange their materials.
    const std::array materials{&wooden, &stone, &paper, &ice, &steel, &rubber, &balloon, &sticky, &sponge};
    return *At(materials, physicsMaterialType, "physicsMaterialType");
}

const CollisionFilterParameters& PhysicsMaterialLoader::GetCollisionFilter(CollisionLayer collisionLayer) const
{
    // Follows the order of CollisionLayer, not that of Describe: raycast and trigger are no layers
    // and are left out, which puts none right after stopper.
    const std::array layers{&player, &rigidBody, &machinery, &staticRoad, &stopper, &none, &withoutPlayer, &onlyPlayer};
    return *At(layers, collisionLayer, "collisionLayer");
}

CollisionFilterParameters PhysicsMaterialLoader::GetTriggerCollisionFilter(bool withPlayer, bool withRigidBody,
                                                                           bool withMachinery, bool withStaticRoad,
                                                                           bool withStopper, bool withWithoutPlayer,
                                                                           bool withOnlyPlayer, bool withNone) const
{
    // The filter belongs to the trigger category and starts out colliding with the category of
    // none, even if every flag is false.
    CollisionFilterParameters filter{trigger, none.belongsTo};
    // Merges the category a layer belongs to, not what it collides with, because the trigger has
    // to name the bodies it wants to notice. The layer entries themselves stay unchanged.
    const auto notice = [&](bool isWanted, const CollisionFilterParameters& layer) {
        if (isWanted)
            MergePhysicsCategoryTags(filter.collidesWith, layer.belongsTo);
    };
    notice(withPlayer, player);
    notice(withRigidBody, rigidBody);
    notice(withMachinery, machinery);
    notice(withStaticRoad, staticRoad);
    notice(withStopper, stopper);
    notice(withWithoutPlayer, withoutPlayer);
    notice(withOnlyPlayer, onlyPlayer);
    notice(withNone, none);
    return filter;
}

}  // namespace Corvane::Tumbra2
