/*
 * Tells the serialiser how vectors, rotations, poses, colours, curves and gradients are made up.
 * Each Describe lists a type's members on its Contract, and most add a shorthand reader for a
 * briefer JSON form. A shorthand reader returns true when it has taken the JSON; on false it has
 * left the value as it was. Vectors, quaternions and colours also give a name and keys for stored
 * documents.
 */
#include "engine/serial/JsonForm.h"

namespace Corvane::Engine {
namespace {

/// One number stands for all components.
template <class Vector>
bool ReadUniform(Vector& vector, const Json& json)
{
    if (json.IsNumber())
        vector = Vector(json.AsFloat());
    return json.IsNumber();
}

bool ReadEuler(Quaternion& rotation, const Json& json)
{
    if (json.IsArray())
        rotation = FromEuler(FromJson<Vector3>(json));
    return json.IsArray();
}

// A string that Color::Parse refuses counts as not taken, just like JSON that is no string.
bool ReadHex(Color& color, const Json& json)
{
    const auto parsed = json.IsString() ? Color::Parse(json.AsString()) : std::nullopt;
    color = parsed.value_or(color);
    return parsed.has_value();
}

bool ReadPolyline(Curve& curve, const Json& json)
{
    // An object is the long form, whose keys bring their own slopes, so it must not reach
    // Straighten.
    if (json.IsObject())
        return false;
    // The number 5 becomes the single key {0, 5}. Anything else is read as a list of keys, so JSON
    // of a wrong kind is left for FromJson to deal with.
    curve.keys = json.IsNumber() ? std::vector{Curve::Key{0, json.AsFloat()}} : FromJson<std::vector<Curve::Key>>(json);
    curve.Straighten();
    return true;
}

bool ReadStops(Gradient& gradient, const Json& json)
{
    if (json.IsArray())
        gradient.keys = FromJson<std::vector<Gradient::Key>>(json);
    return json.IsArray();
}

/// Vectors and quaternions.
template <class T>
Contract<T>& DescribeComponents(Contract<T>& contract, std::string_view name)
{
    // The length is known at compile time, and the branches that do not apply are discarded.
    // Without that, a Vector2 would not compile, as it has no z to point to.
    contract.Name(name).Member("x", &T::x, Key{"x"}).Member("y", &T::y, Key{"y"});
    if constexpr (T::length() > 2)
        contract.Member("z", &T::z, Key{"z"});
    if constexpr (T::length() > 3)
        contract.Member("w", &T::w, Key{"w"});
    return contract;
}

}  // namespace

void Describe(Contract<Vector2>& contract)
{
    DescribeComponents(contract, "Vector2").Shorthand<ReadUniform<Vector2>>();
}

void Describe(Contract<Vector3>& contract)
{
    DescribeComponents(contract, "Vector3").Shorthand<ReadUniform<Vector3>>();
}

void Describe(Contract<Vector4>& contract)
{
    DescribeComponents(contract, "Vector4").Shorthand<ReadUniform<Vector4>>();
}

void Describe(Contract<Quaternion>& contract)
{
    DescribeComponents(contract, "Quaternion").Shorthand<ReadEuler>();
}

void Describe(Contract<Pose>& contract)
{
    // A pose has no shorthand of its own, but its rotation is still a Quaternion with the Euler
    // form described above.
    contract.Member("position", &Pose::position).Member("rotation", &Pose::rotation);
}

void Describe(Contract<Color>& contract)
{
    contract.Name("Color")
        .Member("r", &Color::r, Key{"r"})
        .Member("g", &Color::g, Key{"g"})
        .Member("b", &Color::b, Key{"b"})
        .Member("a", &Color::a, Key{"a"})
        .Shorthand<ReadHex>();
}

void Describe(Contract<Curve::Key>& contract)
{
    contract.Member("time", &Curve::Key::time)
        .Member("value", &Curve::Key::value)
        .Member("inSlope", &Curve::Key::inSlope)
        .Member("outSlope", &Curve::Key::outSlope);
}

void Describe(Contract<Curve>& contract)
{
    contract.Member("keys", &Curve::keys).Shorthand<ReadPolyline>();
}

void Describe(Contract<Gradient::Key>& contract)
{
    contract.Member("time", &Gradient::Key::time).Member("color", &Gradient::Key::color);
}

void Describe(Contract<Gradient>& contract)
{
    contract.Member("keys", &Gradient::keys).Shorthand<ReadStops>();
}

}  // namespace Corvane::Engine
