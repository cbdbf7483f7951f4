/*
 * Defines an item's light as a selector plus one record for each kind, with optional volumetric
 * settings beside them. Code that wants the active light goes through Chosen and gets a LightBase
 * reference. Comparing and hashing through that reference still cover the members of the actual
 * kind, because both ask the virtual Whole for a view of the complete object. A new kind needs an
 * enumerator, a record with its own Whole, and an entry in the table of Chosen.
 */
#pragma once

#include "framework/values/Values.h"
#include "physics/records/ItemComponentData.h"

namespace Corvane::Tumbra2 {

// The numbers index the table in LightData::Chosen, so the order here cannot be changed alone.
enum class LightType { Point, Spot, RectArea, CircleArea };
void Describe(EnumContract<LightType>& contract);

enum class ShadowQuality { Off, Low, Medium, High };
void Describe(EnumContract<ShadowQuality>& contract);

enum class VolumetricLightBlendMode { Additive, Blend, PreMultiply, Subtractive };
void Describe(EnumContract<VolumetricLightBlendMode>& contract);

/// What the four kinds of light have in common.
struct LightBase : SceneObjectComponent {
    float temperature = 6570;  ///< Kelvin.
    ColorRGBA filter = ColorRGBA::White;
    float intensity = 10000;
    float range = 5;
    ShadowQuality shadowQuality = ShadowQuality::Off;
    float shadowNearClip = 0.1f;

    /// By value. Lights of different kinds are never equal.
    bool operator==(const LightBase& other) const { return ValuesEqual(Whole(), other.Whole()); }
    // Hash must use the same view as equality, so that lights that compare equal also hash
    // equally.
    std::size_t Hash() const { return HashValue(Whole()); }
    static void Describe(Contract<LightBase>& contract);

private:
    // This has to be virtual because ViewOf goes by the static type of *this, which is LightBase
    // here even when the object is a SpotLight.
    virtual ValueView Whole() const { return ViewOf(*this); }
};

struct PointLight : LightBase {
    static void Describe(Contract<PointLight>& contract);

private:
    // The text matches the base version, but *this is a PointLight here, which is what keeps a
    // point light distinct from other kinds.
    ValueView Whole() const override { return ViewOf(*this); }
};

struct SpotLight : LightBase {
    float innerAngle = 0;
    float outerAngle = 30;

    static void Describe(Contract<SpotLight>& contract);

private:
    // Without this override, two spot lights that differ only in outerAngle, say 30 and 45, would
    // compare equal.
    ValueView Whole() const override { return ViewOf(*this); }
};

struct RectAreaLight : LightBase {
    Float2 size{1, 1};

    static void Describe(Contract<RectAreaLight>& contract);

private:
    ValueView Whole() const override { return ViewOf(*this); }
};

struct CircleAreaLight : LightBase {
    float radius = 1;

    static void Describe(Contract<CircleAreaLight>& contract);

private:
    ValueView Whole() const override { return ViewOf(*this); }
};

/// Maps store it; the game does not draw it.
struct VolumetricLight : SceneObjectComponent {
    bool onlyVolumetric = false;
    bool autoOptimize = true;
    VolumetricLightBlendMode blendMode = VolumetricLightBlendMode::Additive;
    int quality = 8;
    float stepSize = 0.1f;
    int maxStep = 200;
    float jitter = 0.2f;
    float dither = 1;
    float noiseStrength = 1;
    float noiseScale = 5;
    float noiseMultiplier = 1;
    Float3 wind{0.03f, 0.02f, 0};
    float density = 0.2f;
    ColorRGBA tint = ColorRGBA::White;
    float brightness = 0.5f;
    float constantFalloff = 1;
    float linearFalloff = 10;
    float quadraticFalloff = 5;
    float rangeFalloff = 15;
    float diffusionIntensity = 0;
    float edgeFade = 1;
    float frustumAngleCircleArea = 0;
    float frustumAngleRectArea = 0;
    float tipRadius = 0;
    std::string projectorTextureShortPath;
    Float2 projectorScale{1, 1};
    Float2 projectorOffset;
    Float2 projectorScrollSpeed;
    ShadowQuality shadowQuality = ShadowQuality::Off;
    float shadowIntensity = 1;
    bool bakeOnLevelStart = false;
    float nearClip = 0.1f;
    bool enableDust = false;
    float dustBrightness = 1;
    Float2 dustSize{0.01f, 0.02f};
    float dustTurbulence = 1;
    float dustFalloffDistance = 10;

    // The type is fixed here, so the record is compared directly, with no virtual step as in
    // LightBase.
    bool operator==(const VolumetricLight& other) const { return RecordsEqual(*this, other); }
    std::size_t Hash() const { return HashRecord(*this); }
    static void Describe(Contract<VolumetricLight>& contract);
};

/// It holds a record for each kind of light; `lightType` says which one counts.
struct LightData : ItemComponentData {
    Trans transformOffset = Trans::Identity();
    LightType lightType = LightType::Point;
    // All the kinds exist at once, each with its defaults, so Chosen has a record to return
    // whichever type is set.
    PointLight pointLight;
    SpotLight spotLight;
    RectAreaLight rectAreaLight;
    CircleAreaLight circleAreaLight;
    bool enableVolumetricLight = false;
    VolumetricLight volumetricLight;

    // The reference does not follow a later change of lightType; call this again after changing
    // it.
    const LightBase& Chosen() const;
    static void Describe(Contract<LightData>& contract);
};

}  // namespace Corvane::Tumbra2
