#pragma once

#include "engine/core/Log.h"
#include "level/loader/ReloadTimer.h"

namespace Corvane::Tumbra2 {

/// Components that wait for their entity to be made. `T` is an `IConvertToEntity`.
template <class T>
class ConvertToEntityBuffer {
public:
    void Add(T& item) { _convertToEntities.emplace_back(item); }
    void ForceClear() { _convertToEntities.clear(); }

    /// Converts them in order and empties the queue. An error is logged and passed on, and the queue stays.
    void Execute()
    {
        for (const Ref<T>& queued : std::vector(_convertToEntities))
            if (queued)
                Convert(*queued);
        ForceClear();
    }

private:
    static void Convert(T& queued)
    {
        try {
            TimeReload("C-", queued.EntityName(), [&] { queued.ConvertToEntity(); });
        } catch (const std::exception& error) {
            Log::Exception(error);
            Log::Error("{}", queued.EntityName());
            throw;
        }
    }

    std::vector<Ref<T>> _convertToEntities;
};

}  // namespace Corvane::Tumbra2
