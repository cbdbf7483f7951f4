#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Resources.h"
#include "framework/Namespaces.h"
#include "framework/scenes/Passage.h"

namespace Corvane::Tumbra2 {

/// The empty scene after a level, in which nothing refers to that level's resources any more.
class CleanAssets final : public Behaviour {
public:
    static inline std::string nextSceneName;

private:
    void OnCreate() override { Resources::UnloadUnused(); }

    void Start() override
    {
        Resources::UnloadUnused();
        LoadPassage(nextSceneName);
    }
};

}  // namespace Corvane::Tumbra2
