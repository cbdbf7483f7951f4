#pragma once

#include <glm/common.hpp>
#include <glm/ext/quaternion_float.hpp>
#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

/// Space is left-handed: x right, y up, z forward, in metres. Angles are degrees unless a name says otherwise.
namespace Corvane::Engine {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Quaternion = glm::quat;  ///< Starts as the identity. Its constructor takes w first.
using Matrix4 = glm::mat4;     ///< Starts as the identity.

inline constexpr float Pi = 3.14159265f;
inline constexpr float DegreesToRadians = 0.017453292f;
inline constexpr float RadiansToDegrees = 57.29578f;

namespace Axis {
inline constexpr Vector3 Right{1, 0, 0};
inline constexpr Vector3 Up{0, 1, 0};
inline constexpr Vector3 Forward{0, 0, 1};
}  // namespace Axis

constexpr float Clamp(float value, float low, float high)
{
    return value < low ? low : value > high ? high : value;
}

constexpr float Clamp01(float value)
{
    return Clamp(value, 0, 1);
}

template <class T>
constexpr T LerpUnclamped(const T& from, const T& to, float t)
{
    return from + (to - from) * t;
}

/// `t` is clamped to 0..1.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t)
{
    return LerpUnclamped(from, to, Clamp01(t));
}

/// Where `value` lies between the two, as 0..1; 0 when they are equal.
constexpr float InverseLerp(float from, float to, float value)
{
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

float MoveTowards(float current, float target, float maxStep);
Vector3 MoveTowards(Vector3 current, Vector3 target, float maxStep);
/// Wraps into [0, length).
float Repeat(float value, float length);
/// The shortest turn from one angle to the other, in (-180, 180].
float DeltaAngle(float from, float to);
/// Ties go to the even neighbour; what does not fit saturates.
int RoundToInt(float value);

/// Zero for a vector too short to have a direction.
Vector3 Normalized(Vector3 vector);
float Angle(Vector3 from, Vector3 to);

/// Turns about z, then x, then y.
Quaternion FromEuler(Vector3 degrees);
/// Each angle lies in [0, 360), give or take 0.006 degrees.
Vector3 ToEuler(Quaternion rotation);
Quaternion AngleAxis(float degrees, Vector3 axis);
/// The rotation that takes +z to `forward` and keeps +y as near to `up` as it can.
Quaternion LookRotation(Vector3 forward, Vector3 up = Axis::Up);
Quaternion FromToRotation(Vector3 from, Vector3 to);
Quaternion Inverse(Quaternion rotation);
/// Along the shorter arc; `t` is clamped to 0..1.
Quaternion Slerp(Quaternion from, Quaternion to, float t);
float Angle(Quaternion from, Quaternion to);

/// Scales, then rotates, then moves.
Matrix4 ComposeMatrix(Vector3 position, Quaternion rotation, Vector3 scale);

/// A place and a heading, without scale.
struct Pose {
    Vector3 position;
    Quaternion rotation;

    Vector3 operator*(Vector3 localPoint) const { return position + rotation * localPoint; }
    Pose operator*(const Pose& local) const { return {*this * local.position, rotation * local.rotation}; }
    bool operator==(const Pose&) const = default;
};

Pose Inverse(const Pose& pose);

/// A box along the axes.
struct Bounds {
    Vector3 min;
    Vector3 max;

    Vector3 Center() const { return (min + max) * 0.5f; }
    Vector3 Size() const { return max - min; }
    void Encapsulate(Vector3 point);
    /// The smallest box along the axes that holds this one after `matrix`.
    Bounds Transformed(const Matrix4& matrix) const;
};

struct Ray {
    Vector3 origin;
    Vector3 direction = Axis::Forward;
};

}  // namespace Corvane::Engine
