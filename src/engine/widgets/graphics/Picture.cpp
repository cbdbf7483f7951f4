/*
 * Builds a picture as up to three meshes from back to front: shadow, body and outline. Each is
 * first made in white, with any edge coverage in its alpha, and Tint then multiplies in the
 * colours. AddBody picks the shape by type, sprite and radius, while DrawnArea and SimpleUv decide
 * where the sprite lands and how much of it is seen.
 */
#include "engine/widgets/graphics/Picture.h"

#include "engine/widgets/graphics/FilledMesh.h"
#include "engine/widgets/graphics/RoundedBox.h"
#include "engine/widgets/graphics/SlicedMesh.h"
#include "engine/widgets/layout/Layouts.h"

#include <cmath>

namespace Corvane::Engine {
namespace {

/// Multiplies the vertices' colours by one that runs across `area`.
void Tint(WidgetMesh& mesh, const Area& area, Color from, Color to, float degrees = 0)
{
    // At 0 degrees this points straight down, so `from` is at the top; at 90 it points right.
    const Vector2 direction(std::sin(degrees * DegreesToRadians), -std::cos(degrees * DegreesToRadians));
    // The extent of the area along the direction, which puts the outermost corners at exactly 0
    // and 1. For 200 by 100 units at 0 degrees it is 100: the top edge gives 0.5 - 50 / 100 = 0
    // and the bottom edge 1.
    const float length = glm::dot(glm::abs(direction), area.Size());
    for (OverlayVertex& vertex : mesh.vertices)
        vertex.color =
            vertex.color * Lerp(from, to, 0.5f + glm::dot(vertex.position - area.Center(), direction) / length);
}

}  // namespace

void Describe(EnumContract<PictureType>& contract)
{
    // These names stand in the order of the enumerators; keep the two lists in step.
    contract.Values({"Simple", "Sliced", "Tiled", "Filled"});
}

void Describe(EnumContract<FillMethod>& contract)
{
    contract.Values({"Horizontal", "Vertical", "Radial90", "Radial180", "Radial360"});
}

void Picture::Outline::Describe(Contract<Outline>& contract)
{
    contract.Member("width", &Outline::width)
        .Member("color", &Outline::color)
        .Member("bottomColor", &Outline::bottomColor);
}

void Picture::Shadow::Describe(Contract<Shadow>& contract)
{
    contract.Member("color", &Shadow::color).Member("blur", &Shadow::blur).Member("offset", &Shadow::offset);
}

void Picture::Describe(Contract<Picture>& contract)
{
    contract.Base<Graphic>()
        .Member("sprite", &Picture::sprite)
        .Member("overrideSprite", &Picture::overrideSprite)
        .Member("material", &Picture::material)
        .Member("type", &Picture::type)
        .Member("additive", &Picture::additive)
        .Member("preserveAspect", &Picture::preserveAspect)
        .Member("crop", &Picture::crop)
        .Member("useSpriteMesh", &Picture::useSpriteMesh)
        .Member("fillCenter", &Picture::fillCenter)
        .Member("pixelsPerUnit", &Picture::pixelsPerUnit)
        .Member("fillMethod", &Picture::fillMethod)
        .Member("fillOrigin", &Picture::fillOrigin)
        .Member("fillAmount", &Picture::fillAmount)
        .Member("fillClockwise", &Picture::fillClockwise)
        .Member("radius", &Picture::radius)
        .Member("gradient", &Picture::gradient)
        .Member("gradientAngle", &Picture::gradientAngle)
        .Member("outline", &Picture::outline)
        .Member("shadow", &Picture::shadow);
}

void Picture::Build(WidgetMeshes& meshes)
{
    // An empty room ends the build here, before Tint and SimpleUv divide by its size.
    const Area room = Room();
    if (room.IsEmpty())
        return;
    // The width of a pixel in local units: 0.5 at a world scale of 2. The floor of 0.01 keeps a
    // scale of 0 from dividing by zero. Only the horizontal scale counts.
    const float pixel = 1 / std::max(std::abs(GetTransform().WorldScale().x), 0.01f);

    if (shadow.color.a > 0) {
        RoundedBox{{room.min + shadow.offset, room.max + shadow.offset}, radius, pixel}.AddBlurred(
            meshes.emplace_back(), shadow.blur);
        Tint(meshes.back(), room, shadow.color, shadow.color);
    }
    // A clear `color` drops only the body, since the shadow and outline have colours of their own.
    if (color.a > 0) {
        WidgetMesh& body = meshes.emplace_back();
        body.texture = ActiveSprite() ? ActiveSprite()->texture.get() : nullptr;
        body.material = material.get();
        body.isAdditive = additive;
        AddBody(body, pixel);
        const auto [from, to] = gradient.value_or(std::array{Color::White, Color::White});
        Tint(body, room, from * color, to * color, gradientAngle);
    }
    if (outline.width > 0) {
        RoundedBox{room, radius, pixel}.AddOutline(meshes.emplace_back(), outline.width);
        Tint(meshes.back(), room, outline.color, outline.bottomColor.value_or(outline.color));
    }
}

void Picture::AddBody(WidgetMesh& mesh, float pixel) const
{
    // The order of these tests matters. Filled comes first because it works without a sprite,
    // whereas the other special shapes need one and otherwise fall through to the plain or rounded
    // box. A sliced sprite without borders falls through as well.
    const Sprite* shown = ActiveSprite();
    if (type == PictureType::Filled)
        return AddFilled(mesh, *this);
    if (shown && type == PictureType::Tiled)
        return AddTiled(mesh, *this);
    if (shown && type == PictureType::Sliced && shown->HasBorder())
        return AddSliced(mesh, *this);
    if (shown && type == PictureType::Simple && useSpriteMesh)
        return AddSpriteMesh(mesh);

    const Area area = DrawnArea(preserveAspect && type == PictureType::Simple);
    const Area uv = SimpleUv();
    if (radius <= 0)
        return shown ? AddSimple(mesh, area, uv) : mesh.AddQuad(area, uv);
    // The box sets positions and alpha but no UVs, so they are worked out afterwards from where
    // each vertex lies in the area. This path does not go through AddSimple, so an override of
    // that sees only square corners.
    RoundedBox{area, radius, pixel}.AddFill(mesh);
    for (OverlayVertex& vertex : mesh.vertices)
        vertex.uv = uv.At(area.FractionOf(vertex.position));
}

void Picture::AddSpriteMesh(WidgetMesh& mesh) const
{
    const Sprite& shown = *ActiveSprite();
    const Area area = DrawnArea(preserveAspect);
    if (shown.triangles.empty())
        return mesh.AddQuad(area, shown.OuterUv());
    for (const Vector2& fraction : shown.vertices)
        mesh.vertices.push_back({area.At(fraction), shown.OuterUv().At(fraction)});
    // The indices are assigned, not appended, and count from the first vertex, so the mesh has to
    // be empty on entry, as it is when Build calls AddBody.
    mesh.indices = shown.triangles;
}

Area Picture::DrawnArea(bool keepsAspect) const
{
    if (!ActiveSprite())
        return Room();
    // At least one pixel each way, because the size is divided by below.
    const Vector2 pixels = glm::max(ActiveSprite()->Size(), 1.0f);
    Area room = Room();
    if (keepsAspect)
        room = room.Place(SizeWithAspect(room.Size(), pixels.x / pixels.y, false), Rect::Of(*this).pivot);
    // The padding is a margin of the sprite that has no pixels to draw. For a sprite of 100 by 50
    // with 10 of padding on the left, in a room of 200 by 200 that keeps the aspect, the room
    // becomes 200 by 100 and the drawn part starts 20 units in.
    const Area covered = Area{{}, pixels}.Inside(ActiveSprite()->padding);
    return room.Part({covered.min / pixels, covered.max / pixels});
}

Area Picture::SimpleUv() const
{
    if (!ActiveSprite())
        return {};
    const Area uv = ActiveSprite()->OuterUv();
    if (!crop)
        return uv;
    const Vector2 pixels = glm::max(ActiveSprite()->Size(), 1.0f);
    const Vector2 room = Room().Size();
    // Takes the largest piece of the sprite that has the room's shape, from its middle. A sprite
    // of 100 by 100 in a room of 200 by 100 keeps 100 by 50 pixels, so the UVs run over the full
    // width but from 0.25 to 0.75 of the height.
    return uv.Part(UnitArea.Place(SizeWithAspect(pixels, room.x / room.y, false) / pixels, Vector2(0.5f)));
}

}  // namespace Corvane::Engine
