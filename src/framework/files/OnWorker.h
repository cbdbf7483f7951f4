#pragma once

#include "engine/scene/Wait.h"
#include "framework/Namespaces.h"

#include <future>

namespace Corvane {

/// Runs `work` on a thread of its own. Its result, or its error, arrives on the main thread in a later frame.
template <class Work>
Task<std::invoke_result_t<Work>> OnWorker(Work work)
{
    auto result = std::async(std::launch::async, std::move(work));
    co_await Wait::Until([&result] { return result.wait_for(std::chrono::seconds(0)) == std::future_status::ready; });
    co_return result.get();
}

}  // namespace Corvane
