#include "ui/StoreFrontEnd.h"

#include "ui/store/GameSDKManager.h"

namespace Corvane::Tumbra2 {

Task<int> StoreFrontEnd::GetCanContinueGameTime()
{
    return GameSDKManager::Instance().GetCanContinueGameTime();
}

void StoreFrontEnd::ReturnToLevelSelect(bool) {}

}  // namespace Corvane::Tumbra2
