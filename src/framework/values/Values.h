#pragma once

// The small values that stored records are made of. They convert to and from the engine's own types, and hold
// whatever they are given. Equality is exact, except that NaN equals NaN.

#include "engine/serial/Contract.h"
#include "framework/Namespaces.h"

#include <chrono>

namespace Corvane::Engine {
class Transform;
}

namespace Corvane::Tumbra2 {

/// Derives equality, a hash and a text from the description of `T`.
template <class T>
struct ValueRecord {
    friend bool operator==(const T& left, const T& right) { return RecordsEqual(left, right); }
    std::size_t Hash() const { return HashRecord(static_cast<const T&>(*this)); }
    /// Compact JSON.
    std::string ToString() const;
};

struct Float2 : ValueRecord<Float2> {
    float x = 0, y = 0;

    Float2() = default;
    constexpr Float2(float x, float y) : x(x), y(y) {}
    constexpr Float2(Vector2 vector) : Float2(vector.x, vector.y) {}
    operator Vector2() const { return {x, y}; }

    static void Describe(Contract<Float2>& contract);
};

struct Float3 : ValueRecord<Float3> {
    float x = 0, y = 0, z = 0;

    Float3() = default;
    constexpr Float3(float x, float y, float z) : x(x), y(y), z(z) {}
    constexpr Float3(Vector3 vector) : Float3(vector.x, vector.y, vector.z) {}
    operator Vector3() const { return {x, y, z}; }

    static void Describe(Contract<Float3>& contract);
};

struct Float4 : ValueRecord<Float4> {
    float x = 0, y = 0, z = 0, w = 0;

    Float4() = default;
    constexpr Float4(float x, float y, float z, float w) : x(x), y(y), z(z), w(w) {}
    constexpr Float4(Vector4 vector) : Float4(vector.x, vector.y, vector.z, vector.w) {}
    operator Vector4() const { return {x, y, z, w}; }

    static void Describe(Contract<Float4>& contract);
};

struct Int3 : ValueRecord<Int3> {
    int x = 0, y = 0, z = 0;

    Int3() = default;
    constexpr Int3(int x, int y, int z) : x(x), y(y), z(z) {}
    constexpr Int3(glm::ivec3 vector) : Int3(vector.x, vector.y, vector.z) {}
    operator glm::ivec3() const { return {x, y, z}; }

    static void Describe(Contract<Int3>& contract);
};

struct Bool3 : ValueRecord<Bool3> {
    bool x = false, y = false, z = false;

    Bool3() = default;
    constexpr Bool3(bool x, bool y, bool z) : x(x), y(y), z(z) {}
    constexpr Bool3(glm::bvec3 vector) : Bool3(vector.x, vector.y, vector.z) {}
    operator glm::bvec3() const { return {x, y, z}; }

    static void Describe(Contract<Bool3>& contract);
};

struct ColorRGBA : ValueRecord<ColorRGBA> {
    float r = 0, g = 0, b = 0, a = 0;

    static const ColorRGBA White, Black, Empty;

    ColorRGBA() = default;
    constexpr ColorRGBA(float r, float g, float b, float a) : r(r), g(g), b(b), a(a) {}
    constexpr ColorRGBA(Color color) : ColorRGBA(color.r, color.g, color.b, color.a) {}
    operator Color() const { return {r, g, b, a}; }

    /// Alpha stays.
    static ColorRGBA Multiply(ColorRGBA color, float multiplier);
    static void Describe(Contract<ColorRGBA>& contract);
};

inline constexpr ColorRGBA ColorRGBA::White{1, 1, 1, 1};
inline constexpr ColorRGBA ColorRGBA::Black{0, 0, 0, 1};
inline constexpr ColorRGBA ColorRGBA::Empty{0, 0, 0, 0};

/// A pose with Euler angles in degrees. The scale is the local one, even where the rest is taken in the world.
struct Trans : ValueRecord<Trans> {
    Float3 pos, rot, scl;

    Trans() = default;
    constexpr Trans(Float3 pos, Float3 rot, Float3 scl) : pos(pos), rot(rot), scl(scl) {}
    Trans(const Transform& transform, bool isLocalTransform);
    static constexpr Trans Identity() { return {{}, {}, {1, 1, 1}}; }

    void ApplyToTransform(Transform& transform, bool isLocalTransform) const;
    static void Describe(Contract<Trans>& contract);
};

/// As `Trans`, with the rotation kept exactly.
struct TransformInfo {
    Vector3 positon;
    Quaternion rotation;
    Vector3 scale;

    TransformInfo() = default;
    TransformInfo(const Transform& transform, bool isLocalTransform);

    void ApplyToTransform(Transform& transform, bool isLocalTransform) const;
    static void Describe(Contract<TransformInfo>& contract);
};

/// A date and time as a calendar shows them, in no particular zone.
struct DateTime : ValueRecord<DateTime> {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, millisecond = 0;

    DateTime() = default;
    /// In the device's time zone.
    explicit DateTime(std::chrono::system_clock::time_point systemDateTime);
    static DateTime Now() { return DateTime(std::chrono::system_clock::now()); }

    static void Describe(Contract<DateTime>& contract);
};

}  // namespace Corvane::Tumbra2

template <class T>
    requires std::derived_from<T, Corvane::Tumbra2::ValueRecord<T>>
struct std::hash<T> {
    std::size_t operator()(const T& value) const { return value.Hash(); }
};
