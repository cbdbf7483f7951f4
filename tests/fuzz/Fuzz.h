#pragma once

#include "engine/core/Errors.h"

#include <cstdint>
#include <cstdlib>

namespace Corvane::Testing {

using namespace Engine;

/// Each target defines this. It may refuse its input with a `DataError`; anything else that goes wrong is a finding.
void Fuzz(std::string_view input);

inline void Insist(bool holds)
{
    if (!holds)
        std::abort();
}

/// For what follows a successful read, where even a `DataError` is a finding.
void WithoutError(const auto& work) noexcept
{
    work();
}

}  // namespace Corvane::Testing

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    try {
        Corvane::Testing::Fuzz({reinterpret_cast<const char*>(data), size});
    } catch (const Corvane::Engine::DataError&) {
    }
    return 0;
}
