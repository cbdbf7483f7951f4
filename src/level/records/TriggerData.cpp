/*
 * Describes the stored form of a trigger volume and adjusts records that come from older map
 * editors. Describe binds the fields to their keys, and CheckDataVersion then works on the field
 * values of a record, judged by the editor version that the map manager holds.
 */
#include "level/records/TriggerData.h"

#include "level/maps/CustomMapAssetManager.h"
#include "level/records/DataVersion.h"

namespace Corvane::Tumbra2 {

// Overwrites the three flags whatever they held: in an older map a false triggerWithPlayer becomes
// true. The other layer flags keep their values. A second call changes nothing more. The map
// manager must exist by now, because its instance is used without a test.
void TriggerData::CheckDataVersion()
{
    // Older editors had no layer flags.
    if (CheckVersionIsLowerThan(*this, CustomMapAssetManager::Instance()->editorVersion, "0.10.0"))
        triggerWithPlayer = triggerWithRigidBody = triggerWithMachinery = true;
}

void TriggerData::Describe(Contract<TriggerData>& contract)
{
    // Parameters of all three shapes are listed, whatever colliderType says. Their keys end in
    // "Params", not "Parameters", and the doubled "With" in "TriggerWithWithoutPlayer" is part of
    // the key, so neither can be tidied alone.
    contract.Name("Trigger")
        .Base<ItemComponentData>()
        .Member("triggerWithPlayer", &TriggerData::triggerWithPlayer, Key{"TriggerWithPlayer"})
        .Member("triggerWithRigidBody", &TriggerData::triggerWithRigidBody, Key{"TriggerWithRigidBody"})
        .Member("triggerWithMachinery", &TriggerData::triggerWithMachinery, Key{"TriggerWithMachinery"})
        .Member("triggerWithStaticRoad", &TriggerData::triggerWithStaticRoad, Key{"TriggerWithStaticRoad"})
        .Member("triggerWithStopper", &TriggerData::triggerWithStopper, Key{"TriggerWithStopper"})
        .Member("triggerWithWithoutPlayer", &TriggerData::triggerWithWithoutPlayer, Key{"TriggerWithWithoutPlayer"})
        .Member("triggerWithOnlyPlayer", &TriggerData::triggerWithOnlyPlayer, Key{"TriggerWithOnlyPlayer"})
        .Member("triggerWithNone", &TriggerData::triggerWithNone, Key{"TriggerWithNone"})
        .Member("triggerEnterEvent", &TriggerData::triggerEnterEvent, Key{"TriggerEnterEvent"})
        .Member("triggerStayEvent", &TriggerData::triggerStayEvent, Key{"TriggerStayEvent"})
        .Member("triggerExitEvent", &TriggerData::triggerExitEvent, Key{"TriggerExitEvent"})
        .Member("colliderType", &TriggerData::colliderType, Key{"ColliderType"})
        .Member("boxColliderParameters", &TriggerData::boxColliderParameters, Key{"BoxColliderParams"})
        .Member("sphereColliderParameters", &TriggerData::sphereColliderParameters, Key{"SphereColliderParams"})
        .Member("meshColliderParameters", &TriggerData::meshColliderParameters, Key{"MeshColliderParams"});
}

}  // namespace Corvane::Tumbra2
