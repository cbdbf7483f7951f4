/*
 * Tells a world whether one system must run before another, which either of them may have
 * declared, and whether its conditions all hold, as they do when it has none.
 */
#include "engine/entities/System.h"

#include <algorithm>

namespace Corvane::Engine {

bool System::Precedes(const System& other) const
{
    return std::ranges::count(_before, std::type_index(typeid(other))) > 0 ||
           std::ranges::count(other._after, std::type_index(typeid(*this))) > 0;
}

bool System::ShouldRun(const EntityManager& entities) const
{
    return std::ranges::all_of(_conditions, [&](const auto condition) { return condition(entities); });
}

}  // namespace Corvane::Engine
