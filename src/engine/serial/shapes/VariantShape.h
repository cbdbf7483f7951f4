#pragma once

#include "engine/serial/Contract.h"

#include <variant>

namespace Corvane::Engine {

/// What the stored forms need of a link that is one of several plain values, or none.
struct VariantShape {
    struct Alternative {
        ShapeGetter shape;
        ValueView (*emplace)(void* variant);
    };

    ValueView (*get)(void* variant);  ///< No address when it holds nothing.
    std::vector<Alternative> alternatives;
};

/// The base of the `ShapeFor` of a class that derives from a variant of `std::monostate` and described types, and
/// reads what was authored by its own `Read(T&, const Json&, DocumentLinks*)`.
template <class T>
struct VariantShapeFor {
    static const Shape& Get()
    {
        static const VariantShape variant = Describe(T());
        static const LinkShape shape{
            {Shape::Kind::Link}, LinkShapeFor<T, T>::Get().template As<LinkShape>().read, &variant};
        return shape;
    }

private:
    template <class... Values>
    static VariantShape Describe(const std::variant<std::monostate, Values...>&)
    {
        return {&Held<Values...>, {{&ShapeOf<Values>, &Emplace<Values>}...}};
    }

    template <class... Values>
    static ValueView Held(void* variant)
    {
        ValueView held;
        const auto take = [&](const auto* value) { held = value ? ViewOf(*value) : held; };
        (take(std::get_if<Values>(static_cast<T*>(variant))), ...);
        return held;
    }

    template <class Value>
    static ValueView Emplace(void* variant)
    {
        return ViewOf(static_cast<T*>(variant)->template emplace<Value>());
    }
};

}  // namespace Corvane::Engine
