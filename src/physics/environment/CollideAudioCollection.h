#pragma once

#include "engine/audio/AudioClip.h"
#include "physics/records/PhysicsEnums.h"

namespace Corvane::Tumbra2 {

/// How one material sounds against each of the others. Where a clip is missing, the hit is silent.
struct CollideAudioCollection {
    std::shared_ptr<AudioClip> Wooden, Stone, Paper, Ice, Steel, Rubber, Balloon, Sticky, Sponge;

    const std::shared_ptr<AudioClip>& GetAudioClip(PhysicsMaterialType materialType) const;
    static void Describe(Contract<CollideAudioCollection>& contract);
};

/// The one of `owner`'s nine members that is named after the material.
template <class Owner>
const auto& MemberForMaterial(const Owner& owner, PhysicsMaterialType type, std::string_view parameter)
{
    const std::array members{&owner.Wooden, &owner.Stone,   &owner.Paper,  &owner.Ice,   &owner.Steel,
                             &owner.Rubber, &owner.Balloon, &owner.Sticky, &owner.Sponge};
    return *At(members, type, parameter);
}

/// Describes those nine members.
template <class Owner>
void DescribeMaterialMembers(Contract<Owner>& contract)
{
    contract.Member("Wooden", &Owner::Wooden)
        .Member("Stone", &Owner::Stone)
        .Member("Paper", &Owner::Paper)
        .Member("Ice", &Owner::Ice)
        .Member("Steel", &Owner::Steel)
        .Member("Rubber", &Owner::Rubber)
        .Member("Balloon", &Owner::Balloon)
        .Member("Sticky", &Owner::Sticky)
        .Member("Sponge", &Owner::Sponge);
}

inline const std::shared_ptr<AudioClip>& CollideAudioCollection::GetAudioClip(PhysicsMaterialType materialType) const
{
    return MemberForMaterial(*this, materialType, "materialType");
}

inline void CollideAudioCollection::Describe(Contract<CollideAudioCollection>& contract)
{
    DescribeMaterialMembers(contract);
}

}  // namespace Corvane::Tumbra2
