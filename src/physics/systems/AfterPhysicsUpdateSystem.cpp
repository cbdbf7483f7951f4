/*
 * Gives the game its turn once the dynamics have run: the managers in a fixed order, then the
 * registered actions, then the camera, which thus sees what the others did. The actions live in
 * one static list shared by all the static methods. Registering appends to it, and removing only
 * clears an entry's owner; the entry itself goes at the start of the next round.
 */
#include "physics/systems/AfterPhysicsUpdateSystem.h"

#include "engine/dynamics/DynamicsSystem.h"
#include "physics/Components.h"
#include "physics/Services.h"
#include "physics/environment/EnvironmentInteractManager.h"
#include "physics/events/EventManagers.h"

#include <deque>

namespace Corvane::Tumbra2 {
namespace {

struct NamedAction {
    std::string name;
    std::string guid;
    Ref<const Mortal> owner;  ///< Null once the action is removed.
    std::function<void()> call;
};

/// A running action may register and remove others, so entries stay where they are until the next round.
std::deque<NamedAction>& Actions()
{
    static std::deque<NamedAction> actions;
    return actions;
}

void RunActions()
{
    std::deque<NamedAction>& actions = Actions();
    // The one place where entries are erased, since no action is running yet.
    std::erase_if(actions, [](const NamedAction& action) { return !action.owner; });
    // The count is taken beforehand, so an action registered during the round waits for the next
    // one. Appending to a deque leaves references to its elements valid, so `action` survives
    // that.
    for (std::size_t i = 0, count = actions.size(); i < count; ++i) {
        const NamedAction& action = actions[i];
        try {
            // The owner is checked again because an earlier action may have removed this one: if
            // the first of three removes the second, the third still runs and the second does not.
            if (action.owner && action.call)
                action.call();
        } catch (const std::exception& error) {
            Log::Info("{} ({})", ErrorText(error), action.name);
        }
    }
}

}  // namespace

AfterPhysicsUpdateSystem::AfterPhysicsUpdateSystem()
{
    RunAfter<DynamicsSystem>();
    RunWhileAny<LevelManagerTag>();
}

void AfterPhysicsUpdateSystem::Update(EntityManager&)
{
    Guard("LevelManager", [] { Service<RunningLevel>::Get().OnPhysicsUpdate(); });
    Guard("EnvironmentInteractManager", [] { EnvironmentInteractManager::Instance()->OnPhysicsUpdate(); });
    Guard("TriggerManager", [] { TriggerManager::Instance()->OnPhysicsUpdate(); });
    Guard("CollisionEventManager", [] { CollisionEventManager::Instance()->OnPhysicsUpdate(); });
    Guard("PlayerSpawner", [] { Service<BallKeeper>::Get().OnPhysicsUpdate(); });
    RunActions();
    Guard("CameraController", [] { Service<CameraRig>::Get().OnPhysicsUpdate(); });
}

std::string AfterPhysicsUpdateSystem::AddAction(std::string name, const Mortal& owner, std::function<void()> action)
{
    return Actions().emplace_back(std::move(name), NewGuid(), owner, std::move(action)).guid;
}

void AfterPhysicsUpdateSystem::UnregisterAction(std::string_view name, std::string_view guid)
{
    for (NamedAction& action : Actions()) {
        // An entry that is already removed does not match, so removing it twice logs the error.
        if (action.owner && action.guid == guid && action.name == name) {
            action.owner = nullptr;
            return;
        }
    }
    Log::Error("Cannot find Action: {}", name);
}

void AfterPhysicsUpdateSystem::ClearActions()
{
    // Emptying the list here would destroy the callable of an action that is itself the caller.
    for (NamedAction& action : Actions())
        action.owner = nullptr;
}

}  // namespace Corvane::Tumbra2
