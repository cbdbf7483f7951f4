#include "gameplay/GameplayTypes.h"

#include "gameplay/effects/TransitionManager.h"
#include "gameplay/effects/VFXManager.h"
#include "gameplay/sound/BgmManager.h"
#include "gameplay/sound/SFXManager.h"

namespace Corvane::Tumbra2 {

void AddGameplayTypes(BehaviourTypes& types)
{
    types.Add<BgmManager>();
    types.Add<BgmSfxManager>();
    types.Add<PlayBgm>();
    types.Add<SFXManager>();
    types.Add<TransitionManager>();
    types.Add<VFXManager>();
}

}  // namespace Corvane::Tumbra2
