/*
 * Gives the small stored value types their descriptions and their conversions from the engine's
 * types. The two helpers at the top carry the parts that the vector types share, and each Describe
 * lists the members from which ValueRecord derives equality, hash and text. Trans does its reading
 * and writing of a Transform through TransformInfo, so the choice between local and world space is
 * made in one place, and Trans adds just the step between Euler angles and quaternion.
 */
#include "framework/values/Values.h"

#include "engine/scene/Transform.h"
#include "framework/values/DataHelper.h"

#include <ctime>

namespace Corvane::Tumbra2 {
namespace {

/// Lets a record be authored in every way that the engine's own type can.
template <class Record, class EngineValue>
bool ReadAs(Record& record, const Json& json)
{
    // An object leaves the record untouched and returns false. Other JSON is read as EngineValue,
    // which the record's converting constructor then takes in, and the result is true.
    if (!json.IsObject())
        record = FromJson<EngineValue>(json);
    return !json.IsObject();
}

// Returns the same contract, so that a caller can chain what is particular to its type, as Float4
// does with w and its shorthand.
template <class T>
Contract<T>& DescribeAxes(Contract<T>& contract, std::string_view name)
{
    contract.Name(name).Member("x", &T::x, Key{"x"}).Member("y", &T::y, Key{"y"});
    // Decided at compile time: Float2 has no z, so for it this branch is dropped and &T::z is
    // never compiled.
    if constexpr (requires { &T::z; })
        contract.Member("z", &T::z, Key{"z"});
    return contract;
}

}  // namespace

template <class T>
std::string ValueRecord<T>::ToString() const
{
    return DataHelper::ToJson(static_cast<const T&>(*this));
}

// ToString is defined in this source file and not in the header, so these instantiations give
// other translation units a body to link against.
template struct ValueRecord<Float2>;
template struct ValueRecord<Float3>;
template struct ValueRecord<Float4>;
template struct ValueRecord<Int3>;
template struct ValueRecord<Bool3>;
template struct ValueRecord<ColorRGBA>;
template struct ValueRecord<Trans>;

void Float2::Describe(Contract<Float2>& contract)
{
    DescribeAxes(contract, "Float2").Shorthand<ReadAs<Float2, Vector2>>();
}

void Float3::Describe(Contract<Float3>& contract)
{
    DescribeAxes(contract, "Float3").Shorthand<ReadAs<Float3, Vector3>>();
}

void Float4::Describe(Contract<Float4>& contract)
{
    DescribeAxes(contract, "Float4").Member("w", &Float4::w, Key{"w"}).Shorthand<ReadAs<Float4, Vector4>>();
}

void Int3::Describe(Contract<Int3>& contract)
{
    // Int3 adds no Shorthand, and neither does Bool3, unlike the float vectors.
    DescribeAxes(contract, "Int3");
}

void Bool3::Describe(Contract<Bool3>& contract)
{
    DescribeAxes(contract, "Bool3");
}

ColorRGBA ColorRGBA::Multiply(ColorRGBA color, float multiplier)
{
    // Whatever the product does to alpha, WithAlpha puts the incoming one back, so an alpha of 0.8
    // is still 0.8 after a multiplier of 2.
    return (Color(color) * multiplier).WithAlpha(color.a);
}

void ColorRGBA::Describe(Contract<ColorRGBA>& contract)
{
    contract.Name("ColorRGBA")
        .Member("r", &ColorRGBA::r, Key{"r", 0})
        .Member("g", &ColorRGBA::g, Key{"g", 1})
        .Member("b", &ColorRGBA::b, Key{"b", 2})
        .Member("a", &ColorRGBA::a, Key{"a", 3})
        .Shorthand<ReadAs<ColorRGBA, Color>>();
}

Trans::Trans(const Transform& transform, bool isLocalTransform)
{
    // Reads the pose with its exact rotation first, then converts that to angles.
    const TransformInfo exact(transform, isLocalTransform);
    *this = {exact.positon, ToEuler(exact.rotation), exact.scale};
}

void Trans::ApplyToTransform(Transform& transform, bool isLocalTransform) const
{
    TransformInfo exact;
    exact.positon = pos;
    // A quaternion holds no full turns, so a rot of 370 degrees about one axis poses the transform
    // just as 10 would.
    exact.rotation = FromEuler(rot);
    exact.scale = scl;
    exact.ApplyToTransform(transform, isLocalTransform);
}

void Trans::Describe(Contract<Trans>& contract)
{
    // The keys differ from the field names and are the same three that TransformInfo uses, though
    // the rotation there is a quaternion.
    contract.Name("Trans")
        .Member("pos", &Trans::pos, Key{"Position"})
        .Member("rot", &Trans::rot, Key{"Rotation"})
        .Member("scl", &Trans::scl, Key{"Scale"});
}

TransformInfo::TransformInfo(const Transform& transform, bool isLocalTransform)
    : positon(isLocalTransform ? transform.LocalPosition() : transform.Position()),
      rotation(isLocalTransform ? transform.LocalRotation() : transform.Rotation()), scale(transform.LocalScale())
{
}

void TransformInfo::ApplyToTransform(Transform& transform, bool isLocalTransform) const
{
    // The flag picks the space of position and rotation alone. The scale below is set as the local
    // one in both cases, to match what the constructor reads.
    if (isLocalTransform)
        transform.SetLocalPose({positon, rotation});
    else
        transform.SetPose({positon, rotation});
    transform.SetLocalScale(scale);
}

void TransformInfo::Describe(Contract<TransformInfo>& contract)
{
    contract.Name("TransformInfo")
        .Member("positon", &TransformInfo::positon, Key{"Position"})
        .Member("rotation", &TransformInfo::rotation, Key{"Rotation"})
        .Member("scale", &TransformInfo::scale, Key{"Scale"});
}

DateTime::DateTime(std::chrono::system_clock::time_point systemDateTime)
{
    using namespace std::chrono;
    // Floor rounds down even before 1970, which keeps the millisecond within 0..999. A quarter
    // second before the epoch floors to -1 s and leaves 750 ms; truncation would give 0 s and -250
    // ms.
    const auto wholeSeconds = floor<seconds>(systemDateTime);
    const std::time_t time = system_clock::to_time_t(wholeSeconds);
    std::tm local{};
    localtime_r(&time, &local);
    // A tm counts years from 1900 and months from 0, so 125 and 0 become 2025 and 1.
    year = local.tm_year + 1900;
    month = local.tm_mon + 1;
    day = local.tm_mday;
    hour = local.tm_hour;
    minute = local.tm_min;
    second = local.tm_sec;
    millisecond = static_cast<int>(duration_cast<milliseconds>(systemDateTime - wholeSeconds).count());
}

void DateTime::Describe(Contract<DateTime>& contract)
{
    // No zone or daylight-saving flag is kept. In the hour that repeats when clocks go back, two
    // different instants can therefore give equal records.
    contract.Name("DateTime")
        .Member("year", &DateTime::year)
        .Member("month", &DateTime::month)
        .Member("day", &DateTime::day)
        .Member("hour", &DateTime::hour)
        .Member("minute", &DateTime::minute)
        .Member("second", &DateTime::second)
        .Member("millisecond", &DateTime::millisecond);
}

}  // namespace Corvane::Tumbra2
