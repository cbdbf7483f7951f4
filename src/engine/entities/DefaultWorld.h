#pragma once

#include "engine/core/Ref.h"
#include "engine/entities/World.h"

namespace Corvane::Engine {

/// While it lives, there is a world that the current stage steps. There is one at a time.
class DefaultWorld final : public Mortal {
public:
    /// Adds the systems, to the first world and to each that follows it.
    using SetUp = std::function<void(World&)>;

    explicit DefaultWorld(SetUp setUp);
    ~DefaultWorld() override;

    static World& Get();
    static EntityManager& Entities() { return Get().Entities(); }

    /// Disposes of the world and makes a new one. Called inside a step, it ends that step after the running system,
    /// whose references into the old world hold until then.
    static void Recreate();

private:
    void Create();
    void Step();

    SetUp _setUp;
    std::shared_ptr<World> _world;
};

}  // namespace Corvane::Engine
