#pragma once

#include "engine/host/Host.h"
#include "engine/scene/Behaviour.h"
#include "framework/scenes/CrossSceneDataContainer.h"

namespace Corvane::Tumbra2 {

/// Brings its inactive children to life, and switches develop mode on, when the game runs with --developer.
class DeveloperOnly final : public Behaviour {
    void OnCreate() override
    {
        CrossSceneDataContainer::developMode = Host::Current().IsDeveloper();
        for (SceneObject* child : Object().Children())
            child->SetActive(Host::Current().IsDeveloper());
    }
};

}  // namespace Corvane::Tumbra2
