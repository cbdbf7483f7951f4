#pragma once

#include "engine/render/objects/Enlisted.h"
#include "engine/render/resources/Material.h"

namespace Corvane::Engine {

/// The light that comes from everywhere.
struct AmbientLight {
    Color sky = Color::Clear;
    Color horizon = Color::Clear;
    Color ground = Color::Clear;

    static void Describe(Contract<AmbientLight>& contract);
    bool IsBlack() const;
};

/// What code lays over the scene's atmosphere. It lasts until the next `Atmosphere` is enabled.
struct Environment {
    std::shared_ptr<Material> sky;  ///< Null leaves the atmosphere's.
    AmbientLight ambient;           ///< All black leaves the atmosphere's.

    static Environment& Current();
};

/// The air of a scene, and the lens through which it is seen.
struct AtmosphereSettings {
    std::shared_ptr<Material> sky;  ///< Of the shader "Sky". Null for its defaults.
    AmbientLight ambient{{0.55f, 0.64f, 0.8f}, {0.56f, 0.57f, 0.62f}, {0.42f, 0.42f, 0.48f}};
    float hazeDistance = 400;   ///< Metres of air that hide two thirds of a thing, in the colour of the horizon.
    float fogTop = -12;         ///< The height at which things begin to sink into the clouds below...
    float fogBottom = -40;      ///< ...and at which they are gone.
    float shadowDistance = 40;  ///< Metres from the camera.
    float exposure = 1;
    float bloom = 0.35f;
    float saturation = 1.05f;
    float vignette = 0.25f;

    static void Describe(Contract<AtmosphereSettings>& contract);
};

/// The one that was enabled last holds.
class Atmosphere final : public Enlisted<Atmosphere>, public AtmosphereSettings {
public:
    static void Describe(Contract<Atmosphere>& contract);

    /// The settings in force, with the environment laid over them.
    static AtmosphereSettings Effective();

private:
    void OnEnable() override;
};

}  // namespace Corvane::Engine
