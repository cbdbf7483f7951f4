/*
 * Gathers the run times of scripts and turns them into a coloured panel of costs per rendered
 * frame. Set and SetEvents add up times as they come in, Update counts frames, and OnPhysicsUpdate
 * calls Collect after enough physics steps to average, print and start over. The times of a reset
 * go into a group of their own, which SortReload logs.
 */
#include "ui/developer/ExecutorDebugUI.h"

#include "engine/core/NumberText.h"
#include "engine/widgets/text/Label.h"
#include "gameplay/LevelManager.h"
#include "physics/systems/AfterPhysicsUpdateSystem.h"

#include <algorithm>

namespace Corvane::Tumbra2 {

namespace {

// Counted in physics steps, not in frames, so the interval follows the physics rate.
constexpr int RefreshSteps = 100;

std::string Ms(double time)
{
    return NumberText::Fixed(time, 3) + "ms";
}

}  // namespace

void ExecutorDebugUI::Start()
{
    using CrossSceneDataContainer::LevelType;
    // Provided before the check below, so the service exists in levels without the display too;
    // Set then drops what it is sent.
    Service<ReloadTimings>::Provide(this);
    const LevelType type = Require(CrossSceneDataContainer::nextLoadingScene).levelType;
    _initialized =
        type == LevelType::TestLevel || (type == LevelType::BuiltInLevel && CrossSceneDataContainer::developMode);
    if (!_initialized)
        return;
    if (type != LevelType::BuiltInLevel)
        LevelManager::Instance()->onLifeStart.Add(this, [this](bool) { Clear(); });
    AfterPhysicsUpdateSystem::RegisterAction("ExecutorDebugUI", this, [this] { OnPhysicsUpdate(); });
}

void ExecutorDebugUI::Set(DebugGroup group, const std::string& scriptName, Milliseconds timeSpan)
{
    if (_initialized)
        At(_groups, group, "group")[scriptName].Add(timeSpan);
}

void ExecutorDebugUI::Clear()
{
    _groups = {};
    _countTimer = 0;
}

void ExecutorDebugUI::SortReload()
{
    Times& reload = At(_groups, DebugGroup::Reload);
    // Collect never touches this group, so its sums grow until Clear. Equal times keep their
    // order.
    std::ranges::stable_sort(reload, std::greater(), [](const Times::Entry& entry) { return entry.second.time; });
    std::string lines;
    double total = 0;
    for (const auto& [name, script] : reload) {
        lines += fmt::format("<color=cyan>{}: {}</color>\n", name, Ms(script.time));
        total += script.time;
    }
    Log::Info("{}", lines);
    Log::Info("<color=green>TotalReloadTime: {}</color>", Ms(total));
}

void ExecutorDebugUI::OnPhysicsUpdate()
{
    if (++_countTimer >= RefreshSteps)
        Collect();
}

void ExecutorDebugUI::Collect()
{
    // At least 1, because physics steps can pass without a frame and the sums are divided by this.
    const int frames = std::max(std::exchange(_countFrame, 0), 1);
    std::string panel;
    if (Times& events = At(_groups, DebugGroup::Events); !events.empty()) {
        // The total of the events comes from SetEvents, so the sum of their lines is discarded.
        double unused = 0;
        panel += fmt::format("<b>Events</b>\n{}Total   {}\n", Lines(events, frames, unused), Ms(_events.time / frames));
    }
    if (Times& triggers = At(_groups, DebugGroup::Trigger); !triggers.empty()) {
        double total = 0;
        const std::string lines = Lines(triggers, frames, total);
        panel += fmt::format("\n<b>Trigger/Collision</b>\n{}Total   {}\n", lines, Ms(total));
    }
    text->text = panel;
    _events.count = 0;
    _countTimer = 0;
}

std::string ExecutorDebugUI::Lines(Times& times, int frames, double& total)
{
    std::string lines;
    for (auto& [name, script] : times) {
        // Zeroing the count but not the time makes the next Add begin a new sum, while an idle
        // script keeps its last mean, shown fainter. 30 ms over 50 frames give 0.6 ms, which is
        // above 0.5 and so red.
        const int runs = std::exchange(script.count, 0);
        if (runs > 0)
            total += script.time /= frames;
        const char* alpha = runs > 0 ? "FF" : "55";
        const char* cost = script.time > 0.5 ? "FF5555" : script.time > 0.25 ? "FFCC00" : "55FF55";
        lines += fmt::format("<color=#FFFFFF{0}>[{1}] {2}</color>   <color=#{3}{0}>{4}</color>\n", alpha, runs, name,
                             cost, Ms(script.time));
    }
    return lines;
}

void ExecutorDebugUI::Describe(Contract<ExecutorDebugUI>& contract)
{
    contract.Member("text", &ExecutorDebugUI::text);
}

}  // namespace Corvane::Tumbra2
