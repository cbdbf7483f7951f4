/*
 * Adds the UI's behaviour classes to the caller's registry, one template call for each class. The
 * class is passed as a template argument, so its header has to be reachable from the includes
 * above. Some classes, such as `CharCollector` and `TipUI`, have no include of their own name and
 * arrive through another header, so an include that seems unused may still be needed.
 */
#include "ui/UITypes.h"

#include "ui/developer/CheckTranslationDiff.h"
#include "ui/developer/DeveloperOnly.h"
#include "ui/developer/ExecutorDebugUI.h"
#include "ui/developer/LogCanvas.h"
#include "ui/developer/OptionButtonManager.h"
#include "ui/developer/ScreenshotUI.h"
#include "ui/developer/SmallTools.h"
#include "ui/level/BallStatusSlider.h"
#include "ui/level/CollectionUIManager.h"
#include "ui/level/LevelColorEdgeUI.h"
#include "ui/level/LevelPanelHost.h"
#include "ui/level/LevelStatusUI.h"
#include "ui/level/ResultUI.h"
#include "ui/notices/FileNoticeUI.h"
#include "ui/startup/LoadingUI.h"
#include "ui/startup/LogoScreen.h"
#include "ui/tips/TipTriggers.h"
#include "ui/tips/TipsManager.h"

namespace Corvane::Tumbra2 {

void AddUITypes(BehaviourTypes& types)
{
    // No call uses the result of another. The list is nearly alphabetical, which makes it easy to
    // see whether a class is already there.
    types.Add<BallStatusSlider>();
    types.Add<CharCollector>();
    types.Add<CheckTranslationDiff>();
    types.Add<CollectionUI>();
    types.Add<CollectionUIManager>();
    types.Add<DeveloperOnly>();
    types.Add<ExecutorDebugUI>();
    types.Add<FileNoticeSpot>();
    types.Add<FileNoticeUI>();
    types.Add<FileNoticeHold>();
    types.Add<HideTip>();
    types.Add<LevelColorEdgeUI>();
    types.Add<LevelPanelHost>();
    types.Add<LevelStatusUI>();
    types.Add<LoadingSceneTest>();
    types.Add<LoadingUI>();
    types.Add<LogCanvas>();
    types.Add<LogoScreen>();
    types.Add<OptionButton>();
    types.Add<OptionButtonManager>();
    types.Add<OptionSlider>();
    types.Add<ResultUI>();
    types.Add<ScreenshotUI>();
    types.Add<ShowFPS>();
    types.Add<ShowTip>();
    types.Add<ShowTipByBallType>();
    types.Add<ShowTipByCameraMode>();
    types.Add<TipUI>();
    types.Add<TipsManager>();
    types.Add<TriggerEnterDebugger>();
}

}  // namespace Corvane::Tumbra2
