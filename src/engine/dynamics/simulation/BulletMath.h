/*
 * Converts vectors and poses between the engine's types and Bullet's, part by part, and tests
 * vectors for infinity and NaN.
 */
#pragma once

#include "engine/core/Math.h"

#include <LinearMath/btTransform.h>

/// Nothing that Bullet computes depends on handedness, so values cross as they are.
namespace Corvane::Engine {

inline btVector3 ToBullet(Vector3 vector)
{
    return {vector.x, vector.y, vector.z};
}

inline btTransform ToBullet(const Pose& pose)
{
    const Quaternion& rotation = pose.rotation;
    return btTransform({rotation.x, rotation.y, rotation.z, rotation.w}, ToBullet(pose.position));
}

inline Vector3 FromBullet(const btVector3& vector)
{
    return {vector.x(), vector.y(), vector.z()};
}

inline Pose FromBullet(const btTransform& transform)
{
    const btQuaternion rotation = transform.getRotation();
    // Bullet's quaternion takes its parts as x, y, z, w, but the engine's is built with w first.
    return {FromBullet(transform.getOrigin()), {rotation.w(), rotation.x(), rotation.y(), rotation.z()}};
}

inline bool IsFinite(Vector3 vector)
{
    // One infinity or NaN spoils the whole sum; even infinity plus minus infinity gives NaN.
    return std::isfinite(vector.x + vector.y + vector.z);
}

}  // namespace Corvane::Engine
