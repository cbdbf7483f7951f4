/*
 * Describes collision filters and surface materials, and lets a category set be written as a list
 * of numbers in place of its mask.
 */
#include "physics/records/SurfaceParameters.h"

#include "engine/serial/Json.h"

namespace Corvane::Tumbra2 {
namespace {

constexpr int CategoryCount = 32;

bool ReadCategories(CategorySet& set, const Json& json)
{
    // Any other form is declined with the set untouched.
    if (!json.IsArray())
        return false;
    // Cleared first, so that earlier categories do not linger. [0, 3] gives 1 | 8 = 9, a repeated
    // number changes nothing, and an empty list gives 0.
    set = {};
    for (const Json& element : json.AsArray()) {
        const std::int64_t category = element.AsInteger();
        // Checked before the shift, which is undefined for a negative count or one of 32 and up.
        if (category < 0 || category >= CategoryCount)
            throw DataError("{} is not a collision category", category);
        set.mask |= 1u << category;
    }
    return true;
}

}  // namespace

void CategorySet::Describe(Contract<CategorySet>& contract)
{
    contract.Member("mask", &CategorySet::mask).Shorthand<ReadCategories>();
}

void CollisionFilterParameters::Describe(Contract<CollisionFilterParameters>& contract)
{
    contract.Member("belongsTo", &CollisionFilterParameters::belongsTo)
        .Member("collidesWith", &CollisionFilterParameters::collidesWith);
}

void PhysicsMaterialParameters::Describe(Contract<PhysicsMaterialParameters>& contract)
{
    contract.Member("frictionMode", &PhysicsMaterialParameters::frictionMode)
        .Member("friction", &PhysicsMaterialParameters::friction)
        .Member("restitutionMode", &PhysicsMaterialParameters::restitutionMode)
        .Member("restitution", &PhysicsMaterialParameters::restitution);
}

}  // namespace Corvane::Tumbra2
