#pragma once

#include "engine/core/CallbackList.h"
#include "engine/scene/BehaviourTypes.h"
#include "engine/scene/loop/FrameWaits.h"
#include "engine/scene/loop/HookSchedule.h"
#include "engine/scene/loop/SceneList.h"

#include <filesystem>

namespace Corvane::Engine {

/// The frame loop and the scenes that it runs. There is one at a time. It has no clock of its own: whoever calls
/// `RunFrame` says how long the frame was.
class Stage final : public Mortal {
public:
    // Where the rest of the engine joins a frame, in the frame's order. Each listener runs under a guard.
    CallbackList<> onFrameBegin;  ///< After the pending starts.
    CallbackList<> onFixedStep;   ///< After the behaviours' fixed update.
    CallbackList<> onUpdate;      ///< Before the behaviours' update.
    CallbackList<> onLateUpdate;  ///< After the behaviours' late update and the destruction.
    CallbackList<> onDraw;

    /// `contentFolders` are searched in their order.
    Stage(BehaviourTypes types, std::vector<std::filesystem::path> contentFolders);
    ~Stage() override;

    static Stage& Current();

    void RunFrame(double unscaledSeconds);
    /// The system has put the game in the background, or brought it back.
    void NotifyPause(bool paused);
    /// Destroys every object. Call it before tearing down what their hooks use.
    void Clear();

    BehaviourTypes& Types() { return _types; }
    HookSchedule& Hooks() { return _hooks; }
    FrameWaits& Waits() { return _waits; }
    SceneList& SceneTree() { return _scenes; }

private:
    BehaviourTypes _types;
    HookSchedule _hooks;
    FrameWaits _waits;
    SceneList _scenes;
};

}  // namespace Corvane::Engine
