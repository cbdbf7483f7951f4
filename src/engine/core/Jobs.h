#pragma once

#include <functional>

namespace Corvane::Engine::Jobs {

/// Calls `work(index)` for every index below `count`, spread over the worker threads, and returns when all are done.
/// A worker takes at least `batch` indices at a time. An error in one call reaches the caller.
void ParallelFor(int count, const std::function<void(int)>& work, int batch = 1);

}  // namespace Corvane::Engine::Jobs
