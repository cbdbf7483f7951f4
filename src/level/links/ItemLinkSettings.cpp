/*
 * Carries the settings of a link over to the set piece that holds the component. Each setting is
 * looked up by key and exact type, and one that is absent or of another type is passed over. The
 * cloud layer writes to its material, the others to the data records of their item's components.
 * The static object takes the most keys and can also lose its body.
 */
#include "level/links/ItemLinkSettings.h"

#include "engine/render/objects/MeshRenderer.h"
#include "level/components/PhysicsObject.h"
#include "level/components/Renderer.h"
#include "level/items/Item.h"

namespace Corvane::Tumbra2 {
namespace {

// Serves both as the setting that removes the body and as the upper bound of the range check.
constexpr int NoBody = 3;

void LogSettings(const LinkSettings& settings)
{
    std::string listing;
    for (const auto& [key, value] : settings)
        listing += fmt::format("\nKey: {}  Value: {}", key, value.ToString());
    Log::Info("<color=orange>Apply Item Link Settings:{}</color>", listing);
}

}  // namespace

void ItemLinkCloudLayer::ApplySettings(const LinkSettings& settings)
{
    if (const auto* color = Find<ColorRGBA>(settings, "Color"))
        Object().Get<MeshRenderer>().OwnMaterial().SetColor("_Color", *color);
}

void ItemLinkLight::ApplySettings(const LinkSettings& settings)
{
    if (const bool* nearDissolve = Find<bool>(settings, "NearDissolve"))
        Object().Get<Item>().renderer->data.nearDissolve = *nearDissolve;
}

void ItemLinkStaticObject::ApplySettings(const LinkSettings& settings)
{
    LogSettings(settings);
    Item& item = Object().Get<Item>();
    if (const bool* nearDissolve = Find<bool>(settings, "NearDissolve"))
        item.renderer->data.nearDissolve = *nearDissolve;

    // Without the key, or with a value that is no int, this stays 0, so a body type is written in
    // either case.
    int bodyType = 0;
    Take(settings, "PhysicsBodyType", bodyType);
    // Leaves before any body data is touched, so the other body settings have no effect with a
    // type of 3.
    if (bodyType == NoBody)
        return item.RemoveItemComponent<PhysicsObject>();
    // 3 has already returned, so 0 to 2 pass, while -1 or 4 throws before the cast. The near
    // dissolve setting has been written by then.
    if (bodyType < 0 || bodyType > NoBody)
        throw OutOfRangeError("PhysicsBodyType", bodyType);

    PhysicsObjectData& body = item.physicsObject->data;
    body.physicsBodyType = static_cast<PhysicsBodyType>(bodyType);
    // Only a rigid body changes its layer here; the other types keep the one in their data.
    if (body.physicsBodyType == PhysicsBodyType::Rigid)
        body.collisionLayer = CollisionLayer::RigidBody;
    // The type looked for is that of the field, so a number stored as another type is skipped, not
    // converted.
    Take(settings, "WeldCollider", body.weldCollider);
    Take(settings, "Mass", body.rigidBodyParameters.mass);
    Take(settings, "LinearDrag", body.rigidBodyParameters.linearDrag);
    Take(settings, "AngularDrag", body.rigidBodyParameters.angularDrag);
    Take(settings, "GravityFactor", body.rigidBodyParameters.gravityFactor);
    Take(settings, "Density", body.rigidBodyParameters.density);
    Take(settings, "BuoyancyVoxelSize", body.rigidBodyParameters.buoyancyVoxelSize);
    Take(settings, "OverrideMassDistribution", body.overrideMassDistribution);
    Take(settings, "CenterOfMass", body.centerOfMass);
}

void ItemLinkVolcanoRock::ApplySettings(const LinkSettings& settings)
{
    if (const bool* destroyOnContact = Find<bool>(settings, "DestroyOnContact"))
        Object().Get<Item>().physicsObject->data.collisionEnterEvent = *destroyOnContact;
}

}  // namespace Corvane::Tumbra2
