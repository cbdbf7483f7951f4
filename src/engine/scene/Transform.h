#pragma once

#include "engine/core/Math.h"

#include <cstdint>

namespace Corvane::Engine {

/// Where an object stands. Names without "Local" are in world space.
class Transform {
public:
    Vector3 LocalPosition() const { return _local.position; }
    Quaternion LocalRotation() const { return _local.rotation; }
    Vector3 LocalScale() const { return _scale; }
    void SetLocalPosition(Vector3 position) { SetLocalPose({position, _local.rotation}); }
    void SetLocalRotation(Quaternion rotation) { SetLocalPose({_local.position, rotation}); }
    void SetLocalPose(const Pose& pose);
    void SetLocalScale(Vector3 scale);

    Vector3 Position() const { return WorldMatrix()[3]; }
    Quaternion Rotation() const;
    Pose WorldPose() const { return {Position(), Rotation()}; }
    /// The product of the scales down to here; exact unless a rotation lies under an uneven scale.
    Vector3 WorldScale() const;
    void SetPosition(Vector3 position);
    void SetRotation(Quaternion rotation);
    void SetPose(const Pose& pose);

    Vector3 Right() const { return Rotation() * Axis::Right; }
    Vector3 Up() const { return Rotation() * Axis::Up; }
    Vector3 Forward() const { return Rotation() * Axis::Forward; }

    const Matrix4& WorldMatrix() const;
    Vector3 TransformPoint(Vector3 local) const { return WorldMatrix() * Vector4(local, 1); }
    Vector3 InverseTransformPoint(Vector3 world) const;

    /// Grows whenever the world matrix may have changed, for those who cache what follows from it.
    std::uint64_t Revision() const;

    /// For drawing only: what moved in the last step is shown part of the way, so motion is even at any frame rate.
    Matrix4 DrawnMatrix() const;
    /// Whether `DrawnMatrix` differs from `WorldMatrix` in this frame.
    bool IsBlended() const;
    /// The move just made is a jump, and is drawn as one. Moves of several metres in a step always are.
    void SkipBlend() { _beforeStep = _local; }

private:
    friend class SceneObject;

    void Touch();
    bool MovedInLastStep() const;

    const Transform* _parent = nullptr;
    Pose _local;
    Vector3 _scale{1};
    std::uint64_t _revision = 0;

    Pose _beforeStep;
    std::int64_t _movedInStep = -1;

    mutable Matrix4 _world;
    mutable std::uint64_t _worldRevision = 0;
};

}  // namespace Corvane::Engine
