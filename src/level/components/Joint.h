#pragma once

#include "level/items/ItemComponent.h"
#include "level/loader/ConvertToEntity.h"
#include "physics/records/JointData.h"

namespace Corvane::Tumbra2 {

class PhysicsObject;

/// Joins body A, usually the item's own, to body B or to the world. It waits in the loader's queue until all bodies
/// exist, and is built anew after each reset, as the bodies stood the first time.
class Joint final : public ItemComponentOf<SceneObjectComponentType::Joint, JointData>, public IConvertToEntity {
public:
    enum class SpringJointMethod {
        None,
        Turnstile,    ///< Its spring rests at the heading that the item has in the world.
        SeesawBoard,  ///< One that faces backward is turned about, to keep its angles clear of the wrap at 180 degrees.
    };

    bool setJointToPhysicsObject = false;  ///< The item's body carries the joint, and is destroyed with it.
    SpringJointMethod springJointMethod = SpringJointMethod::None;
    bool locked = false;  ///< The poses of the two bodies have been taken.

    static void Describe(Contract<Joint>& contract);

    void Init(Item& baseItem) override;
    void OnEditorRefresh() override { UpdateAuto(); }
    void ApplyData() override;
    void ResetApply(bool fullReset) override;
    void OnItemDestroy(bool) override { DestroyEntity(); }

    std::string EntityName() const override { return Object().name; }
    void ConvertToEntity() override;
    /// Breaks the joint until the next reset.
    void DestroyEntity() override;

    /// A side may be missing: null, the null entity, the identity.
    PhysicsObject* GetPhysicsObject(bool isA) const;
    Entity GetEntity(bool isA) const;
    Pose GetRigidTransform(bool isA) const;
    Pose WorldFromA() const { return GetRigidTransform(true); }
    Pose WorldFromB() const { return GetRigidTransform(false); }

    void LockJointInfo();
    /// Derives side B of the record from side A and the poses of the bodies, unless they are locked.
    void UpdateAuto();

    void AddSpringJoint();
    void RemoveAngularSpring();

private:
    ValueView OwnFields() override { return ViewOf(*this); }
    void TurnSeesawForward();
    void OnPhysicsUpdate();

    Pose _lockedWorldFromA;
    Pose _lockedWorldFromB;
    std::string _registerGuid;  ///< Of the local flip's action; empty while that is not registered.
};

void Describe(EnumContract<Joint::SpringJointMethod>& contract);

}  // namespace Corvane::Tumbra2
