/*
 * Computes the light a source sends out and names its fields and enum values for their contracts.
 * `Radiance` combines the linear colour, a tint from the temperature and the two intensity
 * factors.
 */
#include "engine/render/objects/LightSource.h"

#include <glm/exponential.hpp>

namespace Corvane::Engine {
namespace {

/// Planck's law at a red, a green and a blue wavelength, to no particular scale.
Vector3 Glow(float kelvin)
{
    constexpr Vector3 Micrometres{0.61f, 0.55f, 0.465f};
    constexpr float SecondRadiationConstant = 14388;
    // Leaves out the factor of Planck's law that depends on wavelength alone, as it cancels when
    // `Radiance` divides two glows. The clamp keeps the exponential finite: at 1000 kelvin the
    // blue exponent is about 31.
    return 1.0f / (glm::exp(SecondRadiationConstant / (Micrometres * Clamp(kelvin, 1000, 40000))) - 1.0f);
}

}  // namespace

void Describe(EnumContract<LightShape>& contract)
{
    contract.Values({"Point", "Spot", "Rectangle", "Disc", "Directional"});
}

void Describe(EnumContract<LightShadows>& contract)
{
    contract.Values({"None", "Soft"});
}

void Describe(EnumContract<ShadowResolution>& contract)
{
    contract.Values({"Low", "Medium", "High"});
}

void LightSource::Describe(Contract<LightSource>& contract)
{
    contract.Member("shape", &LightSource::shape)
        .Member("color", &LightSource::color)
        .Member("temperature", &LightSource::temperature)
        .Member("intensity", &LightSource::intensity)
        .Member("intensityScale", &LightSource::intensityScale)
        .Member("range", &LightSource::range)
        .Member("innerAngle", &LightSource::innerAngle)
        .Member("outerAngle", &LightSource::outerAngle)
        .Member("areaSize", &LightSource::areaSize)
        .Member("shadows", &LightSource::shadows)
        .Member("shadowResolution", &LightSource::shadowResolution)
        .Member("shadowNearPlane", &LightSource::shadowNearPlane);
}

Vector3 LightSource::Radiance() const
{
    // At the neutral temperature this is 1 in each channel.
    const Vector3 tint = Glow(temperature) / Glow(NeutralTemperature);
    const Color filter = color.Linear();
    // The tint is scaled so that the stronger of red and blue is 1: (1.2, 1, 0.6) becomes about
    // (1, 0.83, 0.5). Green lies between them, so the temperature shifts the hue without raising a
    // channel.
    return Vector3(filter.r, filter.g, filter.b) * tint / std::max(tint.r, tint.b) * intensity * intensityScale;
}

}  // namespace Corvane::Engine
