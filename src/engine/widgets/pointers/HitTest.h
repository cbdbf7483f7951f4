#pragma once

#include "engine/scene/Behaviour.h"

namespace Corvane::Engine {

/// The frontmost object under a pixel that listens to pointers or blocks them. Null when there is none, or when its
/// alpha groups do not let it answer.
SceneObject* HitTest(Vector2 point);

/// Whether the object shows and may answer, and nothing that blocks pointers lies over its middle.
bool IsWithinReach(const SceneObject& object);

/// Whether it has press listeners, and all of them are interactive.
bool AnswersPresses(const SceneObject& object);

/// The first enabled behaviour of the object that is a `T`.
template <class T>
T* FindEnabled(const SceneObject& object)
{
    for (const auto& behaviour : object.Behaviours())
        if (T* found = dynamic_cast<T*>(behaviour.get()); found && behaviour->IsEnabled())
            return found;
    return nullptr;
}

/// Calls a listener's method on each enabled behaviour of the object that is such a listener, under a guard.
template <class Listener, class Parameter, class Argument>
void Notify(const Ref<SceneObject>& object, void (Listener::*method)(Parameter), const Argument& argument)
{
    for (std::size_t i = 0; object && i < object->Behaviours().size(); ++i) {
        Behaviour* behaviour = object->Behaviours()[i].get();
        if (auto* listener = dynamic_cast<Listener*>(behaviour); listener && behaviour->IsEnabled())
            Guard(object->Path(), [&] { (listener->*method)(argument); });
    }
}

}  // namespace Corvane::Engine
