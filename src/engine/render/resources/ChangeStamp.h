#pragma once

#include <cstdint>
#include <memory>

namespace Corvane::Engine {

/// Tells whoever keeps a copy of its holder on the graphics card when that copy is stale, and when the holder is gone.
/// A copy of the holder is another thing, with a stamp of its own.
class ChangeStamp {
public:
    ChangeStamp() = default;
    ChangeStamp(const ChangeStamp&) {}
    ChangeStamp& operator=(const ChangeStamp&)
    {
        Touch();
        return *this;
    }

    void Touch() { ++*_revision; }
    const std::shared_ptr<std::uint64_t>& Revision() const { return _revision; }

private:
    std::shared_ptr<std::uint64_t> _revision = std::make_shared<std::uint64_t>(1);
};

}  // namespace Corvane::Engine
