#pragma once

#include "engine/scene/Behaviour.h"

#include <map>

namespace Corvane::Engine {

/// The behaviours that documents may name. Each goes by its type's own name.
class BehaviourTypes {
public:
    struct Made {
        std::unique_ptr<Behaviour> behaviour;
        ValueView fields;
    };

    template <std::derived_from<Behaviour> T>
    BehaviourTypes& Add()
    {
        _makers[ShortTypeName(typeid(T))] = [] {
            T* made = new T();
            return Made{std::unique_ptr<Behaviour>(made), ViewOf(*made)};
        };
        return *this;
    }

    /// Throws `DataError` for an unknown name.
    Made Make(const std::string& name) const;

private:
    std::map<std::string, Made (*)()> _makers;
};

}  // namespace Corvane::Engine
