#pragma once

#include "engine/scene/Behaviour.h"

namespace Corvane::Engine {

/// A behaviour that the renderer finds while it is active and enabled.
template <class T>
class Enlisted : public Behaviour {
public:
    /// In the order in which they were enabled.
    static const std::vector<T*>& All() { return _all; }

protected:
    void OnEnable() override { _all.push_back(static_cast<T*>(this)); }
    void OnDisable() override { std::erase(_all, static_cast<T*>(this)); }

private:
    static inline std::vector<T*> _all;
};

}  // namespace Corvane::Engine
