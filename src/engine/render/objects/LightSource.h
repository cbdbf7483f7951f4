#pragma once

#include "engine/render/objects/Enlisted.h"

namespace Corvane::Engine {

/// A rectangle and a disc shine as a wide spot does, more softly the larger they are.
enum class LightShape { Point, Spot, Rectangle, Disc, Directional };
enum class LightShadows { None, Soft };
enum class ShadowResolution { Low, Medium, High };
void Describe(EnumContract<LightShape>& contract);
void Describe(EnumContract<LightShadows>& contract);
void Describe(EnumContract<ShadowResolution>& contract);

/// Shines from its object, along the z axis. The directional one that was enabled last is the sun, and it alone casts
/// shadows. The fields may be changed at any time.
class LightSource final : public Enlisted<LightSource> {
public:
    static constexpr float NeutralTemperature = 6500;

    LightShape shape = LightShape::Point;
    Color color = Color::White;
    float temperature = NeutralTemperature;  ///< Kelvin.
    float intensity = 1;       ///< 1 shows a white surface as white: anywhere under the sun, 1 m from another light.
    float intensityScale = 1;  ///< For a light whose intensity is set in some other unit.
    float range = 10;          ///< Metres.
    float innerAngle = 40;     ///< A spot's whole cone of full light...
    float outerAngle = 70;     ///< ...and of any.
    Vector2 areaSize{1};       ///< A rectangle's sides; a disc's radius is the first.
    LightShadows shadows = LightShadows::None;
    ShadowResolution shadowResolution = ShadowResolution::Medium;
    float shadowNearPlane = 0.2f;

    static void Describe(Contract<LightSource>& contract);

    /// Colour, temperature and intensity together, in linear light.
    Vector3 Radiance() const;
};

}  // namespace Corvane::Engine
