/*
 * Works out the atmosphere in force from two shared sources: the list of enabled `Atmosphere`
 * objects and the single `Environment` that code may change. `Effective` starts from the defaults,
 * replaces them with the last enabled atmosphere, then lays over the parts of the environment that
 * are set.
 */
#include "engine/render/objects/Environment.h"

namespace Corvane::Engine {

void AmbientLight::Describe(Contract<AmbientLight>& contract)
{
    contract.Member("sky", &AmbientLight::sky)
        .Member("horizon", &AmbientLight::horizon)
        .Member("ground", &AmbientLight::ground);
}

bool AmbientLight::IsBlack() const
{
    // The alpha is evened out first, so only the summed colours count.
    return (sky + horizon + ground).WithAlpha(1) == Color::Black;
}

Environment& Environment::Current()
{
    static Environment environment;
    return environment;
}

void AtmosphereSettings::Describe(Contract<AtmosphereSettings>& contract)
{
    contract.Member("sky", &AtmosphereSettings::sky)
        .Member("ambient", &AtmosphereSettings::ambient)
        .Member("hazeDistance", &AtmosphereSettings::hazeDistance)
        .Member("fogTop", &AtmosphereSettings::fogTop)
        .Member("fogBottom", &AtmosphereSettings::fogBottom)
        .Member("shadowDistance", &AtmosphereSettings::shadowDistance)
        .Member("exposure", &AtmosphereSettings::exposure)
        .Member("bloom", &AtmosphereSettings::bloom)
        .Member("saturation", &AtmosphereSettings::saturation)
        .Member("vignette", &AtmosphereSettings::vignette);
}

void Atmosphere::Describe(Contract<Atmosphere>& contract)
{
    contract.Base<AtmosphereSettings>();
}

AtmosphereSettings Atmosphere::Effective()
{
    AtmosphereSettings settings;
    // Copies just the settings part of the atmosphere, so later changes to the result do not reach
    // the object.
    if (!All().empty())
        settings = *All().back();
    const Environment& environment = Environment::Current();
    if (environment.sky)
        settings.sky = environment.sky;
    if (!environment.ambient.IsBlack())
        settings.ambient = environment.ambient;
    return settings;
}

void Atmosphere::OnEnable()
{
    Enlisted::OnEnable();
    // Drops what code had laid over the previous atmosphere. Disabling does not do this: an
    // earlier atmosphere then holds again, under the same environment.
    Environment::Current() = {};
}

}  // namespace Corvane::Engine
