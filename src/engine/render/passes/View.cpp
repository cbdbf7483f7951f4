/*
 * Collects what one picture needs before drawing starts: the camera's pose and matrices, the
 * uniforms for air and light, and the meshes with their places. The constructor does it all, and
 * in a fixed order, as the light values read the sun picked just before them and the air values
 * read the eye, atmosphere and sky set from the camera. Meshes come last and are uploaded to the
 * device on the way.
 */
#include "engine/render/passes/View.h"

#include <glm/mat3x3.hpp>
#include <glm/matrix.hpp>

#include <cmath>

namespace Corvane::Engine {
namespace {

constexpr double TimePeriod = 3600;  // Seconds. Shaders count time in a float, so it wraps.

// Takes the position from the matrix's fourth column and the facing from its third and second, so
// the camera's scale stays out of the view matrix.
Pose DrawnPose(const Transform& transform)
{
    const Matrix4 matrix = transform.DrawnMatrix();
    return {matrix[3], LookRotation(matrix[2], matrix[1])};
}

Matrix4 ToMatrix(const Pose& pose)
{
    return ComposeMatrix(pose.position, pose.rotation, Vector3(1));
}

void SetAirValues(Properties& values, const View& view, const SceneCamera& camera)
{
    const AtmosphereSettings& air = view.atmosphere;
    values.SetVector("uEye", {view.eye.position, 1});
    values.SetFloat("uTime", static_cast<float>(std::fmod(Time::Now(), TimePeriod)));
    // The lower limits keep the divisions finite: a fog layer from 0 to 20 gives 0.05, one without
    // height gives 100.
    values.SetVector("uAir", {1 / std::max(air.hazeDistance, 1.0f), 1 / camera.farClip, air.fogBottom,
                              1 / std::max(air.fogTop - air.fogBottom, 0.01f)});
    values.SetColor("uZenith", view.sky->GetColor("_ZenithColor"));
    values.SetColor("uHorizon", view.sky->GetColor("_HorizonColor"));
    values.SetColor("uNadir", view.sky->GetColor("_NadirColor"));
}

void SetLightValues(Properties& values, const View& view)
{
    // Without a sun the direction is still a unit vector, and the zero radiance switches the light
    // off.
    values.SetVector("uToSun", {view.sun ? -view.sun->GetTransform().Forward() : Axis::Up, 0});
    values.SetVector("uSunLight", {view.sun ? view.sun->Radiance() : Vector3(0), 0});
    values.SetColor("uAmbientSky", view.atmosphere.ambient.sky);
    values.SetColor("uAmbientHorizon", view.atmosphere.ambient.horizon);
    values.SetColor("uAmbientGround", view.atmosphere.ambient.ground);
    values.SetKeyword("SHADOWS", view.sun && view.sun->shadows != LightShadows::None);

    const Vector4 weather = ShaderGlobals().GetVector("TVE_AtmoParams");
    values.SetKeyword("WET", weather.y > 0 || ShaderGlobals().GetFloat("_Rainy") > 0);
    values.SetKeyword("SNOW", weather.z > 0);
}

}  // namespace

int PlacedMesh::SubMeshCount() const
{
    return std::min(mesh->SubMeshCount(), static_cast<int>(renderer->materials.size()));
}

Faces PlacedMesh::ShownFaces(bool isTwoSided) const
{
    return isTwoSided ? Faces::Both : isMirrored ? Faces::FrontOfMirrored : Faces::Front;
}

// Members are set in the order of their declaration, so `eye` is ready for the steady matrix and
// that for the shifted one. Clip space is 2 wide, so half a pixel of 1000 becomes 0.001. The shift
// is applied after the projection and therefore moves near and far things equally on screen. The
// frustum ignores it.
View::View(const SceneCamera& camera, ScreenSize pictureSize, Device& device, Vector2 pixelShift)
    : size(pictureSize), eye(DrawnPose(camera.GetTransform())),
      steadyWorldToClip(camera.Projection(static_cast<float>(size.width) / size.height) * ToMatrix(Inverse(eye))),
      worldToClip(ComposeMatrix(Vector3(pixelShift * 2.0f / Vector2(size.width, size.height), 0), {}, Vector3(1)) *
                  steadyWorldToClip),
      shift(pixelShift), frustum(steadyWorldToClip), cullingMask(camera.cullingMask),
      atmosphere(Atmosphere::Effective()), sky(atmosphere.sky ? atmosphere.sky : std::make_shared<Material>("Sky"))
{
    // With several directional lights, the last in the list becomes the sun.
    for (const LightSource* light : LightSource::All())
        if (light->shape == LightShape::Directional)
            sun = light;
    SetAirValues(values, *this, camera);
    SetLightValues(values, *this);

    meshes.reserve(MeshRenderer::All().size());
    for (const MeshRenderer* renderer : MeshRenderer::All()) {
        if (!renderer->mesh || renderer->isOutOfDetailRange || !Shows(*renderer))
            continue;
        const GpuMesh& mesh = device.Uploaded(*renderer->mesh);
        const Matrix4 matrix = renderer->GetTransform().DrawnMatrix();
        // A negative determinant means mirrored: a scale of (-1, 1, 1) gives -1, while two
        // negative axes cancel out.
        meshes.push_back(
            {renderer, &mesh, matrix, mesh.LocalBounds().Transformed(matrix), glm::determinant(glm::mat3(matrix)) < 0});
    }
}

bool View::Shows(const Behaviour& behaviour) const
{
    // The mask with 31 keeps the shift within an int's bits, so layer 33 is tested as layer 1.
    return cullingMask >> (behaviour.Object().layer & 31) & 1;
}

}  // namespace Corvane::Engine
