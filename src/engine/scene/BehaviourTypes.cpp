/*
 * Makes a behaviour from its type name by calling the maker that `Add` stored under it.
 */
#include "engine/scene/BehaviourTypes.h"

namespace Corvane::Engine {

BehaviourTypes::Made BehaviourTypes::Make(const std::string& name) const
{
    const auto maker = _makers.find(name);
    if (maker == _makers.end())
        throw DataError("there is no such type of behaviour");
    return maker->second();
}

}  // namespace Corvane::Engine
