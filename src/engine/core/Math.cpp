/*
 * Scalar, vector, rotation and box arithmetic on top of glm, kept well defined where plain
 * formulas would divide by zero or lose precision. `Normalized` gives zero for a vector without
 * direction, and the functions that build rotations test for that zero and fall back. Rotations
 * are taken to be unit quaternions.
 */
#include "engine/core/Math.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

namespace Corvane::Engine {
namespace {

constexpr float ShortestVector = 1e-5f;

// Adds at most one turn, which is enough for the -180 to 180 that `ToEuler` passes: -90 becomes
// 270, while -0.001 stays.
float IntoFullTurn(float degrees)
{
    constexpr float Tolerance = 0.005729578f;  // Keeps rounding noise about 0 from reading as 359.999.
    if (degrees < -Tolerance)
        return degrees + 360;
    return degrees > 360 - Tolerance ? degrees - 360 : degrees;
}

Vector3 AnyPerpendicular(Vector3 direction)
{
    // Crosses with an axis that a unit `direction` is not close to, as the product of
    // near-parallel vectors has no usable length.
    return glm::normalize(glm::cross(direction, std::abs(direction.x) < 0.9f ? Axis::Right : Axis::Up));
}

}  // namespace

float MoveTowards(float current, float target, float maxStep)
{
    return std::abs(target - current) <= maxStep ? target : current + (target > current ? maxStep : -maxStep);
}

Vector3 MoveTowards(Vector3 current, Vector3 target, float maxStep)
{
    const float distance = glm::distance(current, target);
    // The test for 0 matters when `maxStep` is negative, which moves away from the target: the
    // first test fails then, and the division would be by zero.
    return distance <= maxStep || distance == 0 ? target : current + (target - current) * (maxStep / distance);
}

float Repeat(float value, float length)
{
    const float wrapped = value - std::floor(value / length) * length;
    // Rounding can land on `length` itself: a tiny negative value plus 360 is 360 as a float, and
    // becomes 0. So does NaN.
    return wrapped >= 0 && wrapped < length ? wrapped : 0;
}

float DeltaAngle(float from, float to)
{
    // From 10 to 350 wraps to 340 and so gives -20; from 350 to 10 gives 20.
    const float turn = Repeat(to - from, 360);
    return turn > 180 ? turn - 360 : turn;
}

int RoundToInt(float value)
{
    using Limits = std::numeric_limits<int>;
    if (std::isnan(value))
        return 0;
    // Clamped as double, because a float cannot hold the largest int exactly.
    return static_cast<int>(std::clamp<double>(std::nearbyint(value), Limits::min(), Limits::max()));
}

Vector3 Normalized(Vector3 vector)
{
    const float length = glm::length(vector);
    return length > ShortestVector ? vector / length : Vector3(0);
}

float Angle(Vector3 from, Vector3 to)
{
    // Needs no unit vectors and stays precise near 0 and 180, where an arc cosine would not.
    return std::atan2(glm::length(glm::cross(from, to)), glm::dot(from, to)) * RadiansToDegrees;
}

Quaternion FromEuler(Vector3 degrees)
{
    const Vector3 radians = degrees * DegreesToRadians;
    return glm::angleAxis(radians.y, Axis::Up) * glm::angleAxis(radians.x, Axis::Right) *
           glm::angleAxis(radians.z, Axis::Forward);
}

Vector3 ToEuler(Quaternion rotation)
{
    // The columns are the turned axes, so `basis[2]` is where forward points and its height gives
    // the pitch. Pitch comes out within 90 degrees of level, so other angles may return than went
    // into `FromEuler`: (100, 0, 0) comes back as (80, 180, 180).
    const glm::dmat3 basis = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
    const double level = std::hypot(basis[2].x, basis[2].z);
    glm::dvec3 radians(std::atan2(-basis[2].y, level), 0, 0);
    // `level` is the cosine of the pitch; near 0 the arguments of both arc tangents below would be
    // mere noise.
    if (level > 1e-4) {
        radians.y = std::atan2(basis[2].x, basis[2].z);
        radians.z = std::atan2(basis[0].y, basis[1].y);
    } else {  // Straight up or down, yaw and roll are one turn; call it yaw.
        radians.y = std::atan2(-basis[0].z, basis[0].x);
    }
    const Vector3 degrees = Vector3(radians) * RadiansToDegrees;
    return {IntoFullTurn(degrees.x), IntoFullTurn(degrees.y), IntoFullTurn(degrees.z)};
}

Quaternion AngleAxis(float degrees, Vector3 axis)
{
    const Vector3 unit = Normalized(axis);
    return unit == Vector3(0) ? Quaternion() : glm::angleAxis(degrees * DegreesToRadians, unit);
}

Quaternion LookRotation(Vector3 forward, Vector3 up)
{
    const Vector3 z = Normalized(forward);
    const Vector3 x = Normalized(glm::cross(up, z));
    // Happens when `forward` is parallel to `up` or either is zero. A zero `forward` ends as the
    // identity.
    if (x == Vector3(0))
        return FromToRotation(Axis::Forward, z);
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

Quaternion FromToRotation(Vector3 from, Vector3 to)
{
    const Vector3 start = Normalized(from);
    const Vector3 end = Normalized(to);
    const float cosine = glm::dot(start, end);
    // For opposite vectors the sum below nears zero in all four parts, so it takes a half turn
    // about some perpendicular axis.
    if (cosine < -0.999999f)
        return AngleAxis(180, AnyPerpendicular(start));
    // Normalizing halves the angle: for a right angle w is 1 and the cross product has length 1,
    // so w becomes 0.707, the cosine of 45 degrees.
    return glm::normalize(Quaternion(1 + cosine, glm::cross(start, end)));
}

Quaternion Inverse(Quaternion rotation)
{
    // Equals the inverse only for a unit quaternion.
    return glm::conjugate(rotation);
}

Quaternion Slerp(Quaternion from, Quaternion to, float t)
{
    return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

float Angle(Quaternion from, Quaternion to)
{
    const Quaternion turn = to * Inverse(from);
    // A quaternion and its negative are the same rotation; the absolute w picks the shorter turn,
    // 0 to 180.
    return 2 * std::atan2(glm::length(Vector3(turn.x, turn.y, turn.z)), std::abs(turn.w)) * RadiansToDegrees;
}

Matrix4 ComposeMatrix(Vector3 position, Quaternion rotation, Vector3 scale)
{
    const glm::mat3 basis = glm::mat3_cast(rotation);
    return {Vector4(basis[0] * scale.x, 0), Vector4(basis[1] * scale.y, 0), Vector4(basis[2] * scale.z, 0),
            Vector4(position, 1)};
}

Pose Inverse(const Pose& pose)
{
    const Quaternion back = Inverse(pose.rotation);
    return {back * -pose.position, back};
}

void Bounds::Encapsulate(Vector3 point)
{
    min = glm::min(min, point);
    max = glm::max(max, point);
}

Bounds Bounds::Transformed(const Matrix4& matrix) const
{
    const Vector3 center = matrix * Vector4(Center(), 1);
    const Vector3 half = Size() * 0.5f;
    // Absolute columns add up the furthest reach of any corner: half sizes of 1 turned 45 degrees
    // about y reach 1.414 along x and z. Holds for matrices without perspective, as w is dropped.
    const Vector3 reach = glm::abs(matrix[0]) * half.x + glm::abs(matrix[1]) * half.y + glm::abs(matrix[2]) * half.z;
    return {center - reach, center + reach};
}

}  // namespace Corvane::Engine
