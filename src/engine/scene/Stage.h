#pragma once

#include "engine/core/CallbackList.h"
#include "engine/scene/BehaviourTypes.h"
#include "engine/scene/loop/FrameWaits.h"
#include "engine/scene/loop/HookSchedule.h"
#include "engine/scene/loop/SceneList.h"

#include <filesystem>
#include <optional>
#include <string>

namespace Corvane::Engine {

/// What `Stage::RunFrame` throws once the game has been halted. Its message is for whoever started the game.
class HaltError : public Error {
public:
    using Error::Error;
};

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
    /// Ends the run with a mistake that the game cannot go on from, such as a scene of its start that cannot be
    /// loaded: this frame ends as usual, and `RunFrame` then throws it as a `HaltError`.
    void Halt(std::string message) { _halt = std::move(message); }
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
    std::optional<std::string> _halt;
};

}  // namespace Corvane::Engine
