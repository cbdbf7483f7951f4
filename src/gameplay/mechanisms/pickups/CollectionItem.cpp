/*
 * Start registers the prototype's collection data with the shared counters, and GetItem adds one
 * to the same counter; both require the prototype to be set.
 */
#include "gameplay/mechanisms/pickups/CollectionItem.h"

#include "level/Services.h"

namespace Corvane::Tumbra2 {

void CollectionItem::Start()
{
    Service<CollectionCounters>::Get().Register(Require(prototype).settingsCollectionPrototypeData);
}

void CollectionItem::GetItem() const
{
    Service<CollectionCounters>::Get().AddCount(Require(prototype).settingsCollectionPrototypeData, 1);
}

void CollectionItem::Describe(Contract<CollectionItem>& contract)
{
    contract.Member("prototype", &CollectionItem::prototype);
}

}  // namespace Corvane::Tumbra2
