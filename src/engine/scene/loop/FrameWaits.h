#pragma once

#include "engine/core/Task.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace Corvane::Engine {

/// The waits that are pending in the frame loop, in the order in which they began.
class FrameWaits {
public:
    Task<> Add(std::function<bool()> isOver);
    void Poll();
    void Clear();

private:
    struct Entry {
        std::int64_t frame;
        std::function<bool()> isOver;
        TaskSource<> source;
    };

    std::vector<Entry> _entries;
};

}  // namespace Corvane::Engine
