/*
 * Adds the framework's behaviour types to the registry passed in, with one call for each class.
 */
#include "framework/FrameworkTypes.h"

#include "framework/GlobalAudioListener.h"
#include "framework/scenes/CleanAssets.h"
#include "framework/scenes/GCManager.h"
#include "framework/settings/SettingsManager.h"
#include "framework/userdata/UserDataManager.h"
#include "framework/utility/SortChildren.h"
#include "framework/utility/meshes/MeshKDTree.h"
#include "framework/utility/meshes/SetNoiseVertexColor.h"

namespace Corvane::Tumbra2 {

void AddFrameworkTypes(BehaviourTypes& types)
{
    // A new behaviour needs its header above and a line of its own here. The list is kept in
    // alphabetical order.
    types.Add<CleanAssets>();
    types.Add<GCManager>();
    types.Add<GlobalAudioListener>();
    types.Add<MeshKDTree>();
    types.Add<SetNoiseVertexColor>();
    types.Add<SettingsManager>();
    types.Add<SortChildren>();
    types.Add<UserDataManager>();
}

}  // namespace Corvane::Tumbra2
