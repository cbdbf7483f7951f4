#pragma once

#include "framework/Singleton.h"

namespace Corvane::Tumbra2 {

/// Marks the moments at which a pause to free memory would go unseen. Counted sharing leaves nothing to do in them.
class GCManager final : public SingletonNotDestroy<GCManager> {
public:
    float gcTimeSpan = 5;

    static void CollectGC() {}
    static void CollectGCIncremental() {}
};

}  // namespace Corvane::Tumbra2
