#include "framework/FrameworkTypes.h"

#include "framework/CleanAssets.h"
#include "framework/GCManager.h"
#include "framework/GlobalAudioListener.h"
#include "framework/settings/SettingsManager.h"
#include "framework/userdata/UserDataManager.h"
#include "framework/utility/SortChildren.h"

namespace Corvane::Tumbra2 {

void AddFrameworkTypes(BehaviourTypes& types)
{
    types.Add<CleanAssets>();
    types.Add<GCManager>();
    types.Add<GlobalAudioListener>();
    types.Add<SettingsManager>();
    types.Add<SortChildren>();
    types.Add<UserDataManager>();
}

}  // namespace Corvane::Tumbra2
