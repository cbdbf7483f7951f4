#pragma once

#include <fmt/core.h>

#include <stdexcept>
#include <string>
#include <string_view>
#include <typeinfo>

namespace Corvane::Engine {

/// The base of everything that the engine and the game throw.
class Error : public std::runtime_error {
public:
    explicit Error(const std::string& message) : std::runtime_error(message) {}

    template <class First, class... Rest>
    Error(fmt::format_string<First, Rest...> format, First&& first, Rest&&... rest)
        : Error(fmt::format(format, std::forward<First>(first), std::forward<Rest>(rest)...))
    {
    }
};

/// Something absent or destroyed was used.
class NullReferenceError : public Error {
public:
    NullReferenceError() : Error("Use of an absent or destroyed object") {}
};

/// An index or enumeration value lies outside what its parameter takes.
class OutOfRangeError : public Error {
public:
    explicit OutOfRangeError(std::string_view parameter) : Error("'{}' is out of range", parameter) {}

    template <class Value>
    OutOfRangeError(std::string_view parameter, Value value)
        : Error("'{}' is out of range: {}", parameter, static_cast<long long>(value))
    {
    }
};

class KeyNotFoundError : public Error {
public:
    using Error::Error;
};

/// A file or text is not what it should be.
class DataError : public Error {
public:
    using Error::Error;
};

/// What a pointer or an optional holds; the null-reference error when it holds nothing.
template <class Pointer>
decltype(auto) Require(Pointer&& pointer)
{
    if (!pointer)
        throw NullReferenceError();
    return *pointer;
}

/// An element by an index, or an enumeration value, that came from data.
template <class List, class Index>
decltype(auto) At(List& list, Index index, std::string_view parameter = "index")
{
    if (static_cast<std::size_t>(index) >= std::size(list))
        throw OutOfRangeError(parameter, index);
    return list[static_cast<std::size_t>(index)];
}

/// A type's name without its namespaces.
std::string ShortTypeName(const std::type_info& type);

/// "Type: message", as the log shows an error.
std::string ErrorText(const std::exception& error);
/// For whoever wrote the data: a data error by its message alone, which names the file and what is wrong in it, and
/// any other as `ErrorText`.
std::string AuthorErrorText(const std::exception& error);

}  // namespace Corvane::Engine
