#pragma once

#include "engine/render/resources/ChangeStamp.h"

#include <unordered_map>

namespace Corvane::Engine {

/// The graphics card's copies of meshes or textures. They belong to the context, so the originals may outlive it.
template <class Copy>
class UploadCache {
public:
    /// Makes the copy from `original` when there is none yet, or it is stale.
    const Copy& Get(const ChangeStamp& stamp, const auto& original)
    {
        Entry& entry = _entries[stamp.Revision().get()];
        if (entry.revision != *stamp.Revision())
            entry = {stamp.Revision(), *stamp.Revision(), Copy(original)};
        return entry.copy;
    }

    void DropOrphans()
    {
        std::erase_if(_entries, [](const auto& entry) { return entry.second.original.expired(); });
    }

private:
    struct Entry {
        std::weak_ptr<const void> original;  ///< Also keeps the key's address from being used again.
        std::uint64_t revision = 0;
        Copy copy;
    };

    std::unordered_map<const void*, Entry> _entries;
};

}  // namespace Corvane::Engine
