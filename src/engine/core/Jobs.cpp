/*
 * Spreads a loop over TBB's worker threads, or runs it on the calling thread when it fits in one
 * batch.
 */
#include "engine/core/Jobs.h"

#include <oneapi/tbb/parallel_for.h>

namespace Corvane::Engine::Jobs {

void ParallelFor(int count, const std::function<void(int)>& work, int batch)
{
    const auto runRange = [&](const tbb::blocked_range<int>& range) {
        for (int index = range.begin(); index < range.end(); ++index)
            work(index);
    };
    // A count of 0 or less calls nothing.
    if (count > batch)
        tbb::parallel_for(tbb::blocked_range<int>(0, count, batch), runRange);
    else if (count > 0)
        runRange({0, count});
}

}  // namespace Corvane::Engine::Jobs
