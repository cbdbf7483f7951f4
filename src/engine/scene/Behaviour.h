#pragma once

#include "engine/core/Log.h"
#include "engine/core/Task.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Wait.h"
#include "engine/scene/documents/Links.h"

namespace Corvane::Engine {

/// What an object does. A type gives its authored fields in a `static void Describe(Contract<T>&)`, and takes one
/// line in its folder's list of types.
///
/// Every hook runs under a guard: an error is logged with the object's name, and the loop goes on.
class Behaviour : public Mortal {
public:
    /// Not yet there in the constructor.
    SceneObject& Object() const { return *_object; }
    Transform& GetTransform() const { return _object->transform; }

    bool IsEnabled() const { return _isEnabled; }
    void SetEnabled(bool enabled);
    /// Between its enable and disable hooks.
    bool IsActiveAndEnabled() const { return _isLive; }

    /// Makes a task a routine: it also stops when the object is deactivated.
    Task<> StartRoutine(Task<> task);
    void StopAllRoutines();

    /// Calls after so much game time, whether or not the object is active then.
    Task<> CallAfter(float seconds, std::function<void()> call);
    void CancelDelayedCalls();

    /// Hooks of a lower order run first; equal ones in document order.
    virtual int ExecutionOrder() const { return 0; }

    /// For a piece of a course: where the next piece begins, in this object's space. Asked before any hook has run.
    virtual std::optional<Pose> Exit() { return std::nullopt; }

    /// Once the document that holds it is read, before any hook: throws `DataError` with the part that it needs and
    /// its object lacks, so that the document's mistake is told with the file, the object and the part.
    virtual void CheckParts() {}

protected:
    /// Once, when the object is first active. Fields and references are set by then.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before the first update of any kind.
    virtual void Start() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnDisable() {}
    /// Only after an `OnCreate`. References to the object still hold.
    virtual void OnDestroy() {}

private:
    friend class HookSchedule;
    friend class ObjectBuilder;
    friend class SceneObject;

    // A behaviour that does not override one of these is found out by its first call, and costs nothing after that.
    virtual void FixedUpdate() { _lacksHook = true; }
    virtual void Update() { _lacksHook = true; }
    virtual void LateUpdate() { _lacksHook = true; }

    void EnsureCreated();
    void RefreshEnabled();
    void Retire();
    void RunHook(void (Behaviour::*hook)());
    void Report(const std::exception& error) const;
    Task<> Delay(float seconds, std::function<void()> call);

    SceneObject* _object = nullptr;
    std::vector<Task<>> _routines;
    std::vector<Task<>> _delayedCalls;
    bool _isEnabled = true;
    bool _isCreated = false;
    bool _isLive = false;
    bool _isStarted = false;
    bool _lacksHook = false;
};

}  // namespace Corvane::Engine
