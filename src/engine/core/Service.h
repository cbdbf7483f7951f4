#pragma once

#include "engine/core/Ref.h"

namespace Corvane::Engine {

/// How a folder calls what stands above it: it declares an interface, and a manager above provides it.
///
///     Service<LevelClock>::Provide(this);        // in the manager's OnCreate
///     Service<LevelClock>::Get().IsPlaying();    // below
template <class Interface>
class Service {
public:
    /// The service lasts as long as `provider` does.
    template <std::derived_from<Mortal> Provider>
    static void Provide(Provider* provider)
    {
        _provider = provider;
        _life = provider->Life();
    }

    /// Null while nobody provides it.
    static Interface* Find() { return _life.IsAlive() ? _provider : nullptr; }

    /// Throws the null-reference error while nobody provides it.
    static Interface& Get()
    {
        if (!_life.IsAlive())
            ThrowNullReference();
        return *_provider;
    }

private:
    static inline Interface* _provider = nullptr;
    static inline LifeToken _life;
};

}  // namespace Corvane::Engine
