#pragma once

#include "engine/render/gl/Device.h"
#include "engine/render/objects/Environment.h"
#include "engine/render/objects/LightSource.h"
#include "engine/render/objects/MeshRenderer.h"
#include "engine/render/objects/SceneCamera.h"
#include "engine/render/visibility/Frustum.h"

namespace Corvane::Engine {

/// A mesh renderer, where it is drawn in this frame.
struct PlacedMesh {
    const MeshRenderer* renderer;
    const GpuMesh* mesh;
    Matrix4 matrix;
    Bounds bounds;
    bool isMirrored;

    /// Those that have a material slot.
    int SubMeshCount() const;
    Faces ShownFaces(bool isTwoSided) const;
};

/// What the passes share while they draw one picture.
struct View {
    ScreenSize size;
    Pose eye;
    Matrix4 steadyWorldToClip;  ///< Without the shift.
    Matrix4 worldToClip;        ///< Shifted by `shift`.
    Vector2 shift;              ///< In pixels, for a picture that is blended with the ones before it.
    Frustum frustum;
    int cullingMask;
    AtmosphereSettings atmosphere;
    std::shared_ptr<Material> sky;
    const LightSource* sun = nullptr;
    std::vector<PlacedMesh> meshes;  ///< On the camera's layers, in view or not.
    Properties values;               ///< The uniforms and keywords of Shaders/Air.glsl and Shaders/Lighting.glsl.

    View(const SceneCamera& camera, ScreenSize pictureSize, Device& device, Vector2 pixelShift = {});

    bool Shows(const Behaviour& behaviour) const;
};

}  // namespace Corvane::Engine
