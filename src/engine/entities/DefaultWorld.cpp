/*
 * Keeps one shared world, steps it with the stage's fixed step, and can swap it for a new one that
 * the same set-up function fills.
 */
#include "engine/entities/DefaultWorld.h"

#include "engine/scene/Stage.h"

namespace Corvane::Engine {
namespace {

DefaultWorld* current = nullptr;

}  // namespace

DefaultWorld::DefaultWorld(SetUp setUp) : _setUp(std::move(setUp))
{
    if (current)
        throw Error("There is a default world already");
    Stage::Current().onFixedStep.Add(this, &DefaultWorld::Step);
    Create();
    // Still null while the first set-up runs, which therefore has to use the world it is handed.
    current = this;
}

DefaultWorld::~DefaultWorld()
{
    current = nullptr;
}

World& DefaultWorld::Get()
{
    return *Require(current)._world;
}

void DefaultWorld::Recreate()
{
    // Stopped first, because a step in progress still holds the old world and would go on to its
    // next system.
    Get().Stop();
    current->Create();
}

void DefaultWorld::Create()
{
    _world = std::make_shared<World>("Default World");
    _setUp(*_world);
}

void DefaultWorld::Step()
{
    const std::shared_ptr<World> stepping = _world;  // A system may replace it.
    stepping->Step();
}

}  // namespace Corvane::Engine
