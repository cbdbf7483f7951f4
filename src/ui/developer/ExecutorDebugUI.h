#pragma once

#include "framework/Singleton.h"
#include "level/Services.h"

namespace Corvane::Engine {
class Label;
}

namespace Corvane::Tumbra2 {

/// Shows once a second what the level's scripts cost per frame, and logs what a reset cost.
/// It works in test levels, and in built-in ones in develop mode.
class ExecutorDebugUI final : public Singleton<ExecutorDebugUI>, public ReloadTimings {
public:
    enum class DebugGroup { Events, Trigger, Reload };
    using Milliseconds = std::chrono::duration<double, std::milli>;

    Ref<Label> text;

    void Set(DebugGroup group, const std::string& scriptName, Milliseconds timeSpan);
    void SetEvents(Milliseconds timeSpan) { _events.Add(timeSpan); }
    void SetReload(const std::string& name, Milliseconds time) override { Set(DebugGroup::Reload, name, time); }
    void Clear() override;
    /// Logs the times of a reset, the longest first.
    void SortReload() override;

    static void Describe(Contract<ExecutorDebugUI>& contract);

private:
    struct ScriptTime {
        int count = 0;    ///< Runs since the last refresh.
        double time = 0;  ///< Their sum; without any, the last mean per frame.

        void Add(Milliseconds run) { time = (count++ > 0 ? time : 0) + run.count(); }
    };
    using Times = OrderedMap<std::string, ScriptTime>;

    void Start() override;
    void Update() override { ++_countFrame; }
    void OnPhysicsUpdate();
    void Collect();
    /// Turns the sums into means per frame, and adds those of the scripts that ran to `total`.
    static std::string Lines(Times& times, int frames, double& total);

    std::array<Times, 3> _groups;
    ScriptTime _events;
    int _countTimer = 0;
    int _countFrame = 0;
    bool _initialized = false;
};

}  // namespace Corvane::Tumbra2
