/*
 * Packs the lights that reach into a view into numbers for the shaders, and picks the strongest
 * few for a given box. The constructor reads the light sources once, so a later change to a source
 * does not show in this object. ScenePass asks for a choice for each mesh or decal, and its count
 * then decides the keywords by which a program is chosen.
 */
#include "engine/render/passes/Lamps.h"

#include <algorithm>
#include <cmath>

namespace Corvane::Engine {
namespace {

constexpr float FaintestLight = 0.01f;
constexpr float BulbArea = 0.1f;  // m²

Vector4 Cone(const LightSource& light)
{
    if (light.shape == LightShape::Point)
        return {0, 0, 0, 1};
    const bool isSpot = light.shape == LightShape::Spot;
    const float outer = isSpot ? std::cos(light.outerAngle / 2 * DegreesToRadians) : 0;
    const float inner = isSpot ? std::cos(light.innerAngle / 2 * DegreesToRadians) : 1;
    // The share comes out as (cosine - outer) / (inner - outer): angles of 120 and 0 degrees give
    // 0 at 60 degrees off the axis and 1 on it. The floor of 0.01 prevents a division by zero when
    // both angles are equal.
    return Vector4(-light.GetTransform().Forward(), -outer) / std::max(inner - outer, 0.01f);
}

float SizeSquared(const LightSource& light)
{
    const Vector2 size = glm::abs(light.areaSize);
    return BulbArea + (light.shape == LightShape::Rectangle ? size.x * size.y / Pi
                       : light.shape == LightShape::Disc    ? size.x * size.x
                                                            : 0);
}

}  // namespace

Lamps::Lamps(const View& view)
{
    for (const LightSource* light : LightSource::All()) {
        const Vector3 position = light->GetTransform().DrawnMatrix()[3];
        if (light->shape != LightShape::Directional && light->intensity > 0 &&
            view.frustum.Touches(position, light->range))
            _lamps.push_back({position, light->range, {light->Radiance(), SizeSquared(*light)}, Cone(*light)});
    }
}

Lamps::Choice Lamps::ChooseFor(const Bounds& bounds) const
{
    std::vector<std::pair<float, const Lamp*>> reaching;
    for (const Lamp& lamp : _lamps) {
        const float distance = glm::distance(lamp.position, glm::clamp(lamp.position, bounds.min, bounds.max));
        // Taken at the box's nearest point. The 1 keeps the strength finite for a lamp inside the
        // box, where the distance is 0.
        const float strength = glm::length(Vector3(lamp.light)) / (distance * distance + 1);
        if (distance < lamp.range && strength > FaintestLight)
            reaching.emplace_back(strength, &lamp);
    }
    std::ranges::sort(reaching, std::greater());

    Choice choice{std::min(static_cast<int>(reaching.size()), MostOnOneMesh)};
    for (int i = 0; i < choice.count; ++i) {
        const Lamp& lamp = *reaching[i].second;
        choice.numbers[3 * i] = {lamp.position, 1 / (lamp.range * lamp.range)};
        choice.numbers[3 * i + 1] = lamp.light;
        choice.numbers[3 * i + 2] = lamp.cone;
    }
    return choice;
}

void Lamps::SetKeywords(Properties& values, int count)
{
    static const PropertyId two("TWO_LAMPS"), four("FOUR_LAMPS");
    // Both are set at each call, so that the last mesh's keyword does not linger: 3 lamps leave
    // only FOUR_LAMPS on, and 0 leave neither.
    values.SetKeyword(two, count == 1 || count == 2);
    values.SetKeyword(four, count > 2);
}

}  // namespace Corvane::Engine
