#pragma once

#include "engine/core/Ref.h"

#include <array>
#include <vector>

namespace Corvane::Engine {

class Behaviour;

/// Who is due for `Start`, and who takes each of the recurring hooks.
class HookSchedule {
public:
    enum class Phase { FixedUpdate, Update, LateUpdate };

    void QueueStart(Behaviour& behaviour) { _starting.emplace_back(behaviour); }
    /// Runs the pending starts first.
    void Run(Phase phase);
    void RunStarts();
    static void NotifyPause(Behaviour& behaviour, bool paused);

private:
    struct Entry {
        Ref<Behaviour> behaviour;
        int order;
    };

    std::vector<Ref<Behaviour>> _starting;
    std::array<std::vector<Entry>, 3> _phases;
};

}  // namespace Corvane::Engine
