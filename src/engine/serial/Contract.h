#pragma once

#include "engine/core/Errors.h"
#include "engine/serial/shapes/Shape.h"

#include <bit>
#include <initializer_list>
#include <type_traits>

namespace Corvane::Engine {

/// Specialised for each family of types, with a `static const Shape& Get()`.
template <class T>
struct ShapeFor;

template <class T>
const Shape& ShapeOf()
{
    return ShapeFor<T>::Get();
}

template <class T>
const RecordShape& RecordShapeOf()
{
    return ShapeOf<T>().template As<RecordShape>();
}

template <class T>
ValueView ViewOf(const T& value)
{
    return {const_cast<T*>(&value), &ShapeOf<T>()};
}

/// A member's name in stored documents, and its place among them.
struct Key {
    std::string_view name;
    std::optional<int> order;
};

/// The one description of a record, from which every form is derived. A type gives it in a
/// `static void Describe(Contract<T>&)`, or in a free function of that form beside it.
template <class T>
class Contract {
public:
    explicit Contract(RecordShape& shape) : _shape(shape) {}

    /// The name in stored documents. A record that only scenes hold needs none.
    Contract& Name(std::string_view name)
    {
        _shape.name = name;
        _shape.hasContract = true;
        return *this;
    }

    /// Takes over the members and actions of a described base.
    template <class Parent>
    Contract& Base()
    {
        _shape.base = &RecordShapeOf<Parent>();
        _shape.toBase = [](void* record) -> void* { return static_cast<Parent*>(static_cast<T*>(record)); };
        return *this;
    }

    /// `range` bounds the numbers that authored documents may give it, where its meaning does.
    template <class Value, class Owner>
    Contract& Member(std::string_view name, Value Owner::* member, Key key = {}, Range range = {})
    {
        _shape.members.push_back({name, key.name, key.order, OffsetOf<Value>(member), &ShapeOf<Value>, range});
        return *this;
    }

    template <class Value, class Owner>
    Contract& Member(std::string_view name, Value Owner::* member, Range range)
    {
        return Member(name, member, Key{}, range);
    }

    /// Where the members that a stored document holds beyond these are kept, to be written back.
    Contract& Extension(ExtensionData T::* member)
    {
        _shape.extensionOffset = OffsetOf(member);
        return *this;
    }

    /// A method that authored events may call.
    template <class Result, class Owner>
    Contract& Action(std::string_view name, Result (Owner::*method)())
    {
        const auto call = [method](void* record, const void*) { (static_cast<T*>(record)->*method)(); };
        _shape.actions.push_back({name, nullptr, nullptr, call});
        return *this;
    }

    template <class Result, class Owner, class Parameter>
    Contract& Action(std::string_view name, Result (Owner::*method)(Parameter))
    {
        using Argument = std::remove_cvref_t<Parameter>;
        const auto make = []() -> std::shared_ptr<void> { return std::make_shared<Argument>(); };
        const auto call = [method](void* record, const void* argument) {
            (static_cast<T*>(record)->*method)(*static_cast<const Argument*>(argument));
        };
        _shape.actions.push_back({name, &ShapeOf<Argument>, make, call});
        return *this;
    }

    /// A shorter way to author the record: `Read(T&, const Json&)` answers whether the value was written that way.
    template <auto Read>
    Contract& Shorthand()
    {
        _shape.readShorthand = [](void* record, const Json& json) { return Read(*static_cast<T*>(record), json); };
        return *this;
    }

    /// Runs when all members have been read.
    Contract& AfterRead(void (T::*method)())
    {
        _shape.afterRead = [method](void* record) { (static_cast<T*>(record)->*method)(); };
        return *this;
    }

private:
    /// A pointer to a data member is its offset in the ABI that Clang follows on Linux and Android.
    template <class Value>
    static std::ptrdiff_t OffsetOf(Value T::* member)
    {
        return std::bit_cast<std::ptrdiff_t>(member);
    }

    RecordShape& _shape;
};

/// The names of an enumeration's values, given in a free `void Describe(EnumContract<E>&)` beside it
/// (or in a friend of the class that holds it).
template <class E>
class EnumContract {
public:
    explicit EnumContract(EnumShape& shape) : _shape(shape) {}

    EnumContract& Name(std::string_view name)
    {
        _shape.name = name;
        return *this;
    }

    /// The values 0, 1, 2 and so on.
    EnumContract& Values(std::initializer_list<std::string_view> names)
    {
        for (const std::string_view name : names)
            Value(name, static_cast<E>(_shape.entries.size()));
        return *this;
    }

    EnumContract& Value(std::string_view name, E value)
    {
        _shape.entries.push_back({name, static_cast<std::int64_t>(value)});
        return *this;
    }

private:
    EnumShape& _shape;
};

/// The value's name, or its number when it has none.
template <class E>
std::string EnumName(E value)
{
    return ShapeOf<E>().template As<EnumShape>().Text(static_cast<std::int64_t>(value));
}

template <class T>
bool RecordsEqual(const T& left, const T& right)
{
    return ValuesEqual(ViewOf(left), ViewOf(right));
}

template <class T>
std::size_t HashRecord(const T& record)
{
    return HashValue(ViewOf(record));
}

}  // namespace Corvane::Engine

#include "engine/serial/shapes/StandardShapes.h"
