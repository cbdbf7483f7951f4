#pragma once

// What the level needs of the screens above it.

#include "engine/core/Service.h"
#include "engine/core/Task.h"
#include "framework/Namespaces.h"

#include <string>

namespace Corvane::Tumbra2 {

struct LevelData;

/// The panels over a level, of which one shows at a time.
class LevelPanels {
public:
    static constexpr int HeadsUpDisplay = 0;
    static constexpr int PausePanel = 1;

    virtual void OpenPanel(int index, bool atOnce) = 0;
    /// The pause panel shows, and nothing on it has taken the back key for itself.
    virtual bool CanLeavePausePanel() const = 0;
};

class StatusDisplay {
public:
    /// One of the ball's five values has changed.
    virtual void RequestStatusUpdate() = 0;
    virtual void OnChangeCameraTarget(bool isItem, const std::string& displayName) = 0;
};

/// How brightly the screen's edge flashes in each colour. The display fades and clamps them.
struct ScreenEdge {
    float red = 0;
    float orange = 0;
    float green = 0;
    float blue = 0;
};

struct LevelResult {
    int score = 0;
    int timeCs = 0;
    int deaths = 0;
};

class ResultScreen {
public:
    virtual void Init() = 0;
    /// Keeps the run in the player's progress, at the goal: the result shows seconds later, and the player may be gone.
    virtual void RecordResult(const LevelData& level, const LevelResult& result) = 0;
    /// What the run recorded.
    virtual void ShowResult(const LevelData& level, const LevelResult& result) = 0;
};

class TipBoard {
public:
    virtual void HideAll(bool force) = 0;
};

class ScreenshotScreen {
public:
    virtual void ShowScreenshotUI() = 0;
    virtual void HideScreenshotUI() = 0;
    virtual void TakeOnce() = 0;
};

/// What lies beyond the level's own scenes.
class FrontEnd {
public:
    /// No level may start unless this is above 0.
    virtual Task<int> GetCanContinueGameTime() = 0;
    /// Where the main menu opens when it is next loaded.
    virtual void ReturnToLevelSelect(bool isLevelSelect) = 0;
};

}  // namespace Corvane::Tumbra2
