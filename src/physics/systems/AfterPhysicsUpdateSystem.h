#pragma once

#include "engine/core/Ref.h"
#include "engine/entities/System.h"
#include "framework/Namespaces.h"

#include <string>

namespace Corvane::Tumbra2 {

/// The game's turn after the bodies have moved: the level's managers, the registered actions, and last the camera.
/// An error in one of them does not keep the others from running.
class AfterPhysicsUpdateSystem final : public System {
public:
    AfterPhysicsUpdateSystem();
    void Update(EntityManager& entities) override;

    /// `action` is a method of `owner`, or any callable. It runs after every step, in the order of registration,
    /// until its owner dies or the world is reset. Answers the GUID by which it can be removed sooner.
    template <std::derived_from<Mortal> Owner, class Action>
    static std::string RegisterAction(std::string name, Owner* owner, Action action)
    {
        if constexpr (std::is_member_function_pointer_v<Action>)
            return AddAction(std::move(name), *owner, [owner, action] { (owner->*action)(); });
        else
            return AddAction(std::move(name), *owner, std::move(action));
    }

    /// Logs an error when there is no such action.
    static void UnregisterAction(std::string_view name, std::string_view guid);
    static void ClearActions();

private:
    static std::string AddAction(std::string name, const Mortal& owner, std::function<void()> action);
};

}  // namespace Corvane::Tumbra2
