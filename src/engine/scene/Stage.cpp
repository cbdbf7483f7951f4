/*
 * Runs a frame in a fixed order: starts, the due fixed steps, update, waits, late update, the
 * scenes' end of frame, then drawing. The running stage puts itself in a file-wide pointer,
 * through which Current finds it. Clearing goes from the scenes to the waits and then the
 * resources.
 */
#include "engine/scene/Stage.h"

#include "engine/scene/Resources.h"
#include "engine/scene/loop/Clock.h"

namespace Corvane::Engine {
namespace {

Stage* current = nullptr;

void RaiseGuarded(const CallbackList<>& event, std::string_view where)
{
    for (const auto& listener : event.Snapshot())
        if (listener.owner)
            Guard(where, listener.call);
}

}  // namespace

Stage::Stage(BehaviourTypes types, std::vector<std::filesystem::path> contentFolders) : _types(std::move(types))
{
    if (current)
        throw Error("A stage is running already");
    current = this;
    Clock::Reset();
    Resources::SetFolders(std::move(contentFolders));
}

Stage::~Stage()
{
    // Clears while the pointer is still set, so hooks that run during the destruction can still
    // reach the stage.
    Clear();
    current = nullptr;
}

Stage& Stage::Current()
{
    return Require(current);
}

void Stage::RunFrame(double unscaledSeconds)
{
    using enum HookSchedule::Phase;
    Clock::BeginFrame(unscaledSeconds);
    _scenes.BeginFrame();
    _hooks.RunStarts();
    RaiseGuarded(onFrameBegin, "the start of the frame");

    while (Clock::BeginStep()) {
        _hooks.Run(FixedUpdate);
        RaiseGuarded(onFixedStep, "the step");
        Clock::EndStep();
    }

    RaiseGuarded(onUpdate, "the update");
    _hooks.Run(Update);
    _waits.Poll();
    _hooks.Run(LateUpdate);
    _scenes.EndFrame();
    RaiseGuarded(onLateUpdate, "the late update");
    RaiseGuarded(onDraw, "the drawing");
    // The exchange empties the message before the throw, so the next frame does not throw it
    // again.
    if (_halt)
        throw HaltError(*std::exchange(_halt, std::nullopt));
}

void Stage::NotifyPause(bool paused)
{
    for (Behaviour* behaviour : Scenes::FindAll<Behaviour>())
        HookSchedule::NotifyPause(*behaviour, paused);
}

void Stage::Clear()
{
    _scenes.CloseAll();
    _waits.Clear();
    Resources::Clear();
}

}  // namespace Corvane::Engine
