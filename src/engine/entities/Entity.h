#pragma once

#include <compare>
#include <cstdint>
#include <functional>

namespace Corvane::Engine {

/// A weak handle to a set of components. No handle is ever given out twice, not even by another world.
struct Entity {
    std::uint32_t generation = 0;  ///< Counts up, so entities sort in the order of their creation.
    std::uint32_t index = 0;

    /// False for the null entity, `Entity{}`. Whether it still exists, only its manager knows.
    explicit operator bool() const { return generation != 0; }
    auto operator<=>(const Entity&) const = default;
};

}  // namespace Corvane::Engine

template <>
struct std::hash<Corvane::Engine::Entity> {
    std::size_t operator()(Corvane::Engine::Entity entity) const noexcept { return entity.generation; }
};
