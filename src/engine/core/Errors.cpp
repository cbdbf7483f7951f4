/*
 * Builds readable text for errors from their dynamic type and message.
 */
#include "engine/core/Errors.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace Corvane::Engine {

std::string ShortTypeName(const std::type_info& type)
{
    // The demangler allocates with malloc, hence `free`; on failure it gives null and the raw name
    // serves.
    const std::unique_ptr<char, decltype(&std::free)> readable(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    const std::string name = readable ? readable.get() : type.name();
    // Searches back from the first '<', so "A::List<B::C>" becomes "List<B::C>" and scopes inside
    // the arguments survive.
    const std::size_t scope = name.rfind("::", name.find('<'));
    return scope == std::string::npos ? name : name.substr(scope + 2);
}

std::string ErrorText(const std::exception& error)
{
    return fmt::format("{}: {}", ShortTypeName(typeid(error)), error.what());
}

std::string AuthorErrorText(const std::exception& error)
{
    return dynamic_cast<const DataError*>(&error) ? error.what() : ErrorText(error);
}

}  // namespace Corvane::Engine
