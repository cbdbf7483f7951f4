/*
 * Registers the store's behaviour type, so that scenes can name it.
 */
#include "ui/store/StoreTypes.h"

#include "ui/store/SetMobileAlphaVersion.h"

namespace Corvane::Tumbra2 {

void AddStoreTypes(BehaviourTypes& types)
{
    types.Add<SetMobileAlphaVersion>();
}

}  // namespace Corvane::Tumbra2
