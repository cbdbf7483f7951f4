#pragma once

#include "engine/scene/Behaviour.h"
#include "framework/Namespaces.h"

namespace Corvane::Utility {

/// The base of a manager that lives and dies with its scene. The first of its type registers; a later one removes
/// its whole object. A manager with creation work of its own calls this `OnCreate` first.
template <class T>
class Singleton : public Behaviour {
public:
    /// Tests false while there is none; using it then throws the null-reference error.
    static Ref<T> Instance() { return _instance; }

protected:
    void OnCreate() override
    {
        if (_instance && !IsInstance())
            Object().Destroy();
        else
            _instance = static_cast<T*>(this);
    }

    /// False for a duplicate, which must not provide services.
    bool IsInstance() const { return _instance.Get() == this; }

private:
    static inline Ref<T> _instance;
};

/// The base of a manager that lasts for the whole run.
template <class T>
class SingletonNotDestroy : public Singleton<T> {
public:
    std::string infoBoxMessage;  ///< A note for authors.

    static void Describe(Contract<SingletonNotDestroy>& contract)
    {
        contract.Member("infoBoxMessage", &SingletonNotDestroy::infoBoxMessage);
    }

protected:
    void OnCreate() override
    {
        Singleton<T>::OnCreate();
        if (this->IsInstance())
            this->Object().SurviveSceneLoads();
    }
};

}  // namespace Corvane::Utility
