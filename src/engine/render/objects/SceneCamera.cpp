/*
 * Turns a camera's fields and its object's pose into matrices, and uses them to pass between world
 * points and screen pixels. WorldToScreen and ScreenToRay share one projection and one screen
 * size, so a change of convention in one must be made in the other. The object's scale plays no
 * part in the matrices, which take only its pose.
 */
#include "engine/render/objects/SceneCamera.h"

#include "engine/render/Graphics.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/matrix.hpp>

namespace Corvane::Engine {
namespace {

Vector2 ScreenPixels()
{
    const ScreenSize size = Host::Find() ? Host::Current().Screen() : ScreenSize();
    return {size.width, size.height};
}

}  // namespace

void SceneCamera::Describe(Contract<SceneCamera>& contract)
{
    contract.Member("fieldOfView", &SceneCamera::fieldOfView)
        .Member("nearClip", &SceneCamera::nearClip)
        .Member("farClip", &SceneCamera::farClip)
        .Member("isOrthographic", &SceneCamera::isOrthographic)
        .Member("orthographicSize", &SceneCamera::orthographicSize)
        .Member("cullingMask", &SceneCamera::cullingMask)
        .Member("isAntiAliased", &SceneCamera::isAntiAliased);
}

SceneCamera* SceneCamera::Main()
{
    return All().empty() ? nullptr : All().back();
}

Matrix4 SceneCamera::Projection(float aspect) const
{
    // The limits keep the tangent of half the angle above zero and finite; at 180 degrees it would
    // have no bound.
    if (!isOrthographic)
        return glm::perspectiveLH_NO(Clamp(fieldOfView, 1, 179) * DegreesToRadians, aspect, nearClip, farClip);
    const Vector2 half(orthographicSize * aspect, orthographicSize);
    return glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip);
}

Matrix4 SceneCamera::WorldToClip() const
{
    const Pose toCamera = Inverse(GetTransform().WorldPose());
    const Vector2 screen = ScreenPixels();
    return Projection(screen.x / screen.y) * ComposeMatrix(toCamera.position, toCamera.rotation, Vector3(1));
}

Vector3 SceneCamera::WorldToScreen(Vector3 point) const
{
    const Vector4 clip = WorldToClip() * Vector4(point, 1);
    const float depth = glm::dot(point - GetTransform().Position(), GetTransform().Forward());
    // From -1..1 to pixels: 0 on a screen 1920 wide becomes 960. Behind a perspective camera w is
    // negative and mirrors x and y, so look at the depth first.
    return {(Vector2(clip) / clip.w + 1.0f) * 0.5f * ScreenPixels(), depth};
}

Ray SceneCamera::ScreenToRay(Vector2 pixel) const
{
    const Vector2 screen = ScreenPixels();
    const Vector4 onNearPlane =
        glm::inverse(Projection(screen.x / screen.y)) * Vector4(pixel / screen * 2.0f - 1.0f, -1, 1);
    const Vector3 local = Vector3(onNearPlane) / onNearPlane.w;
    const Pose pose = GetTransform().WorldPose();
    // Orthographic rays run parallel; perspective ones fan out from the eye, which is the origin
    // of local space.
    return {pose * local, pose.rotation * (isOrthographic ? Axis::Forward : glm::normalize(local))};
}

Image SceneCamera::Capture(ScreenSize size) const
{
    return Graphics::Capture(*this, size);
}

}  // namespace Corvane::Engine
