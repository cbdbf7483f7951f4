/*
 * Paints one camera's picture into a target: shadows, then the sky at half size, then the scene,
 * which Develop joins with sky and glow before the result is scaled up. The intermediate targets
 * are members, reserved for each picture at the size it needs. Paint returns the triangle count of
 * the scene pass alone.
 */
#include "engine/render/passes/CameraPainter.h"

#include <glm/matrix.hpp>

namespace Corvane::Engine {
namespace {

constexpr float SkyScale = 0.5f;  // Of the scene's size. Clouds are soft, and dear.
constexpr float Sharpening = 0.55f;

ScreenSize Scaled(ScreenSize size, float scale)
{
    // A scale of 0 still leaves one pixel.
    return {std::max(RoundToInt(size.width * scale), 1), std::max(RoundToInt(size.height * scale), 1)};
}

}  // namespace

int CameraPainter::Paint(Device& device, const SceneCamera& camera, const RenderSettings& settings,
                         const RenderTarget& target)
{
    const bool isTemporal = settings.upscaling == Upscaling::Temporal;
    if (!isTemporal)
        _temporal.Forget();
    View view(camera, Scaled(target.Size(), Clamp01(settings.renderScale)), device,
              isTemporal ? _temporal.NextShift() : Vector2(0));
    _shadows.Draw(device, view);
    DrawSky(device, view);

    _scene.Reserve(view.size, TargetFormat::LightWithDepth);
    // Bound only now, because the sky was drawn into a target of its own.
    _scene.Bind();
    Device::Clear();
    ScenePass scene(device, view, _shadows);
    scene.Prepare(_prepared);
    const int triangles = scene.Draw();

    _developed.Reserve(view.size, TargetFormat::Bytes);
    Develop(device, view.atmosphere, _developed);
    if (settings.upscaling == Upscaling::Point) {
        Filter(device, device.Use("Post/PointUpscale"), _developed, target);
        return triangles;
    }

    // A blend of shifted pictures is a little soft, and is only sharpened on the way out: sharpened in the blend, it
    // would grow sharper with each picture.
    const RenderTarget& smoothed =
        isTemporal ? _edges.Draw(device, _temporal.Draw(device, view, _scene, _developed), false, Sharpening)
                   : _edges.Draw(device, _developed, isAlwaysSmoothed || camera.isAntiAliased, Sharpening);
    Filter(device, device.Use("Post/Upscale"), smoothed, target);
    return triangles;
}

void CameraPainter::DrawSky(Device& device, const View& view)
{
    _sky.Reserve(Scaled(view.size, SkyScale), TargetFormat::Light);
    // Moving to the eye first cancels the camera's position, so the inverse turns a point of the
    // screen into an offset from the eye.
    const Matrix4 eyeToClip = view.worldToClip * ComposeMatrix(view.eye.position, {}, Vector3(1));
    device.Use(*view.sky, view.values).Set("uClipToEye", glm::inverse(eyeToClip));
    device.Fill(_sky);
}

void CameraPainter::Develop(Device& device, const AtmosphereSettings& lens, const RenderTarget& target)
{
    // The glow comes before Use, since its own filters choose other programs and Fill draws with
    // the one chosen last. It is taken from the scene alone; the sky joins only in this step.
    const RenderTarget& glow = _bloom.Draw(device, _scene);
    const Program& program = device.Use("Post/Develop");
    program.SetTexture("uSky", _sky.TextureName());
    program.SetTexture("uGlow", glow.TextureName());
    program.Set("uLens", Vector4(lens.exposure, lens.bloom, lens.saturation, lens.vignette));
    Filter(device, program, _scene, target);
}

}  // namespace Corvane::Engine
