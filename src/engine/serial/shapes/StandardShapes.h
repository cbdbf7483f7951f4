/*
 * Gives a C++ type the `Shape` through which serial code handles its values by `void*`.
 * `ShapeFor<T>::Get()` picks a specialization at compile time, and its static shape holds the kind
 * and, where needed, plain functions that size, reach, clear or make values. Lists, maps and
 * nullables hold the shape of what they contain as a getter, so making their shape does not yet
 * make the inner one. A class that matches no specialization becomes a record, which is described
 * and registered at the first `Get()`.
 */
#pragma once

// The shapes of the language's own types, and of whatever has a `Describe`. Contract.h brings this file along.

#include "engine/core/OrderedMap.h"
#include "engine/serial/Contract.h"

#include <array>
#include <concepts>

namespace Corvane::Engine {

/// The type that an inherited `Describe` belongs to.
template <class Described>
Described DescribedBy(void (*describe)(Contract<Described>&));

/// Any other class is a record. One without a `Describe` of its own has the members of its base, or none.
template <class T>
struct ShapeFor {
    // Pointers and unions end here, since no specialization takes them. `sizeof` also demands a
    // complete T, whose members and constructor are looked at below.
    static_assert(sizeof(T) > 0 && std::is_class_v<T>, "This type cannot be a described member");

    static const Shape& Get()
    {
        static const ShapeFor made;
        return made.shape;
    }

    RecordShape shape{{Shape::Kind::Record}, &typeid(T), ShortTypeName(typeid(T))};

    ShapeFor()
    {
        // The first match wins: a static `Describe` that takes `Contract<T>`, then a free one,
        // then one that T merely inherits. For the last, let B have `Describe(Contract<B>&)` and D
        // derive from B without its own: `&D::Describe` has B's signature, `DescribedBy` deduces B
        // from it, and D's record gets `Base<B>()`.
        Contract<T> contract(shape);
        if constexpr (requires { T::Describe(contract); })
            T::Describe(contract);
        else if constexpr (requires { Describe(contract); })
            Describe(contract);
        else if constexpr (requires { &T::Describe; })
            contract.template Base<decltype(DescribedBy(&T::Describe))>();
        // An abstract class, or one without a default constructor, gets no `create`;
        // `NullableShapeFor::Emplace` checks for that before it makes an object.
        if constexpr (std::is_default_constructible_v<T>)
            shape.create = []() -> void* { return new T(); };
        // Comes last, so that a shape is registered with its members and `create` in place.
        shape.Register();
    }
};

template <Shape::Kind Kind>
struct PlainShape {
    static const Shape& Get()
    {
        static constexpr Shape shape{Kind};
        return shape;
    }
};

template <>
struct ShapeFor<bool> : PlainShape<Shape::Kind::Bool> {};
template <>
struct ShapeFor<float> : PlainShape<Shape::Kind::Float> {};
template <>
struct ShapeFor<double> : PlainShape<Shape::Kind::Double> {};
template <>
struct ShapeFor<std::string> : PlainShape<Shape::Kind::Text> {};

/// `Stored` is `Number` itself, or an enumeration over it.
template <class Stored, class Number>
inline constexpr IntegerShape IntegerShapeOf{
    {Shape::Kind::Integer},
    sizeof(Number),
    std::is_signed_v<Number>,
    [](const void* value) { return static_cast<std::int64_t>(*static_cast<const Stored*>(value)); },
    [](void* value, std::int64_t number) {
        *static_cast<Stored*>(value) = static_cast<Stored>(static_cast<Number>(number));
        // False when the number does not fit, though the narrowed value has been stored by then:
        // for a `std::uint8_t`, 300 is stored as 44. A `std::uint64_t` above the signed range
        // travels as a negative number and passes, since the casts there and back restore it.
        return static_cast<std::int64_t>(static_cast<Number>(number)) == number;
    }};

// `bool` is integral too, but its full specialization above takes precedence.
template <std::integral T>
struct ShapeFor<T> {
    static const Shape& Get() { return IntegerShapeOf<T, T>; }
};

template <class E>
    requires std::is_enum_v<E>
struct ShapeFor<E> {
    static const Shape& Get()
    {
        // Made once, by a free `Describe` found through argument-dependent lookup, so it may stand
        // in the enumeration's own namespace. An enumeration without one does not compile here.
        static const EnumShape shape = [] {
            EnumShape made{
                {Shape::Kind::Enum}, ShortTypeName(typeid(E)), &IntegerShapeOf<E, std::underlying_type_t<E>>};
            EnumContract<E> contract(made);
            Describe(contract);
            return made;
        }();
        return shape;
    }
};

template <class List>
struct ListShapeFor {
    static const Shape& Get()
    {
        static constexpr ListShape shape{
            {Shape::Kind::List},
            &ShapeOf<typename List::value_type>,
            [](const void* list) { return static_cast<const List*>(list)->size(); },
            [](void* list, std::size_t size) {
                // A vector is replaced by one of fresh elements, so nothing of its old content
                // remains. An array has no `resize` and keeps its elements, so the answer is true
                // only for its own length: a `std::array<int, 3>` asked for 2 says false.
                if constexpr (requires(List growing) { growing.resize(size); })
                    *static_cast<List*>(list) = List(size);
                return static_cast<List*>(list)->size() == size;
            },
            [](void* list, std::size_t index) -> void* { return &(*static_cast<List*>(list))[index]; }};
        return shape;
    }
};

template <class T>
struct ShapeFor<std::vector<T>> : ListShapeFor<std::vector<T>> {};
template <class T, std::size_t Size>
struct ShapeFor<std::array<T, Size>> : ListShapeFor<std::array<T, Size>> {};

template <class K, class V>
struct ShapeFor<OrderedMap<K, V>> {
    using Map = OrderedMap<K, V>;

    static const Shape& Get()
    {
        static constexpr MapShape shape{{Shape::Kind::Map},
                                        &ShapeOf<K>,
                                        &ShapeOf<V>,
                                        [](const void* map) { return static_cast<const Map*>(map)->size(); },
                                        [](void* map, std::size_t index) {
                                            auto& entry = static_cast<Map*>(map)->begin()[index];
                                            return std::pair(ViewOf(entry.first), ViewOf(entry.second));
                                        },
                                        [](void* map) { static_cast<Map*>(map)->clear(); },
                                        [](void* map, const std::function<void(ValueView)>& readKey) {
                                            // The key is read before the map is touched, so one
                                            // that fails to read adds no entry. For a key already
                                            // there, `V()` overwrites the old value and the size
                                            // stays as it was, by which a caller can notice a
                                            // duplicate.
                                            K key{};
                                            readKey(ViewOf(key));
                                            return ViewOf((*static_cast<Map*>(map))[key] = V());
                                        }};
        return shape;
    }
};

template <class Holder, class T>
struct NullableShapeFor {
    static ValueView Held(void* holder)
    {
        Holder& held = *static_cast<Holder*>(holder);
        if (!held)
            return {};
        T& value = *held;
        // An object of a derived class is shown with its own shape. That goes with the start of
        // the whole object, which `dynamic_cast<void*>` finds; the T inside may lie further in.
        if constexpr (std::is_polymorphic_v<T>)
            if (typeid(value) != typeid(T))
                return {dynamic_cast<void*>(&value), &RecordShape::Of(typeid(value))};
        return ViewOf(value);
    }

    static ValueView Emplace(void* holder, [[maybe_unused]] const RecordShape* derived)
    {
        Holder& held = *static_cast<Holder*>(holder);
        if constexpr (std::same_as<Holder, std::optional<T>>) {
            held = T();
        } else if constexpr (std::has_virtual_destructor_v<T>) {
            // A derived object needs T to have a virtual destructor, because the holder deletes it
            // through a `T*`. Both checks come before `create`, so a refusal here allocates
            // nothing and leaves the holder as it was. `Upcast` turns the start of the new object
            // into the address of its T part.
            const RecordShape& made = derived ? *derived : RecordShapeOf<T>();
            if (!made.create || !made.DerivesFrom(RecordShapeOf<T>()))
                throw DataError("a {} cannot be made here", made.name);
            held.reset(static_cast<T*>(made.Upcast(made.create(), RecordShapeOf<T>())));
        } else {
            // Here, as for an optional, `derived` is ignored and a plain T is made.
            held = std::make_unique<T>();
        }
        return Held(holder);
    }

    static const Shape& Get()
    {
        static constexpr NullableShape shape{{Shape::Kind::Nullable},
                                             &ShapeOf<T>,
                                             &Held,
                                             [](void* holder) { static_cast<Holder*>(holder)->reset(); },
                                             &Emplace};
        return shape;
    }
};

/// What documents name by path and share by count: see Resources.h.
template <class T>
concept Resource = sizeof(T) > 0 && requires(const std::string& path) { T::LoadResource(path); };

template <class T>
struct ShapeFor<std::optional<T>> : NullableShapeFor<std::optional<T>, T> {};
template <class T>
struct ShapeFor<std::unique_ptr<T>> : NullableShapeFor<std::unique_ptr<T>, T> {};
// Not for a `Resource`: `Emplace` makes a new object at each reading, where a resource is to be
// shared.
template <class T>
    requires(!Resource<T>)
struct ShapeFor<std::shared_ptr<T>> : NullableShapeFor<std::shared_ptr<T>, T> {};

/// The base of the `ShapeFor` of a type that reads itself, by a `Reader::Read(T&, const Json&, DocumentLinks*)`.
template <class T, class Reader = ShapeFor<T>>
struct LinkShapeFor {
    static const Shape& Get()
    {
        // `Reader` may still be incomplete while this base is instantiated, as `ShapeFor<Json>` is
        // below. Its `Read` is named only inside a function body, which is compiled when `Get` is
        // used.
        static constexpr LinkShape shape{{Shape::Kind::Link}, [](void* value, const Json& json, DocumentLinks* links) {
                                             Reader::Read(*static_cast<T*>(value), json, links);
                                         }};
        return shape;
    }
};

/// A member that keeps whatever was authored for it.
template <>
struct ShapeFor<Json> : LinkShapeFor<Json> {
    static void Read(Json& value, const Json& json, DocumentLinks* links);
};

}  // namespace Corvane::Engine

#include "engine/serial/shapes/MathShapes.h"
