/*
 * Checks how an item takes its components from JSON or records, keeps track of which ones are
 * switched on, and can be found by id, GUID or body. In the tests that load a scene, JSON goes to
 * Load, Build applies it, and the live components are then read back. Prefab and material files
 * have to be written to the level's content before that. The table-driven scene tests make a new
 * TestLevel for each case, so errors logged by one case cannot count in the next.
 */
#include "engine/render/objects/MeshRenderer.h"
#include "level/components/Renderer.h"
#include "level/components/SmallComponents.h"
#include "level/components/Trigger.h"
#include "level/links/ItemLink.h"
#include "level/maps/CustomMapAssetManager.h"
#include "level/records/LightData.h"
#include "support/Near.h"
#include "support/TestLevel.h"

#include <gmock/gmock.h>

namespace Corvane::Tumbra2 {
namespace {

using namespace Testing;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

using Kind = SceneObjectComponentType;

TEST(Item, AMistakeInAComponentNamesTheObjectTheComponentAndTheField)
{
    TestLevel level;
    // "mas" is no field of the physics object, so the load throws. The regex also fixes the order
    // in the message: object, then component, then field.
    EXPECT_THAT([&] { level.Load(R"({"name": "Crate", "behaviours": {"Item": {"physicsObject": {"mas": 2}}}})"); },
                testing::ThrowsMessage<DataError>(testing::ContainsRegex("Crate.*physicsObject.*mas")));
}

TEST(Item, AComponentCountsOnlyWhileItIsSwitchedOn)
{
    TestLevel level;
    Item& item = SceneObject::Create("Thing").Add<Item>();
    // Nothing adds settings to this item, yet they count as present once Init has run.
    item.Init(true);
    EXPECT_TRUE(item.settings);

    const Ref<Renderer> first = item.AddItemComponent<Renderer>();
    // Removal switches the component off without destroying it. The usual lookup gives null and
    // the item's own handle throws, but the direct lookup by type still finds the same object.
    item.RemoveItemComponent<Renderer>();
    EXPECT_EQ(item.GetItemComponent<Renderer>(), nullptr);
    EXPECT_THROW(item.renderer->GetMesh(), NullReferenceError);
    EXPECT_EQ(item.GetComponentByTypeDirectly(Kind::Renderer), first.Get());
    // Adding a renderer again replaces the one that was switched off instead of reviving it, so
    // the Ref to the first one expires.
    item.AddItemComponent<Renderer>();
    EXPECT_FALSE(first);

    EXPECT_THROW(item.AddItemComponent(Kind::Sky), OutOfRangeError);
    // Switching on a kind that has no component behind it is accepted here. ResetApply is what
    // reports it, naming the component in its message.
    item.SetComponentEnabled(Kind::Decal, true);
    EXPECT_THAT([&] { item.ResetApply(false); }, testing::ThrowsMessage<Error>("Component Decal is null!"));
}

TEST(Item, TheBallGoesForGoodAndALevelItemOnlyHides)
{
    TestLevel level;
    level.Load(R"({"name": "Crate", "position": [1, 2, 3], "behaviours": {"Item": {}}},
                  {"name": "Ball", "behaviours": {"Item": {"autoGetId": false, "id": -1}}})");
    const Ref<Item> ball = level.ItemOf("Ball");
    // The ball is initialised by hand before the build and brings its own id of -1, so the crate
    // still receives 1, the first number given out.
    ball->Init(true);
    level.Build();
    Item& crate = level.ItemOf("Crate");
    EXPECT_THAT(ItemDictionaryManager::GetAllItems(), ElementsAre(ball.Get(), &crate));
    EXPECT_EQ(ItemDictionaryManager::GetIntIdFromGuid(crate.Guid()), 1);
    // An unknown GUID is no error: it is answered with 2, the number after the crate's.
    EXPECT_EQ(ItemDictionaryManager::GetIntIdFromGuid("unknown"), 2);

    // The crate is moved and scaled first, so that the reset below has a changed transform to
    // undo.
    crate.SetTransform({9, 9, 9}, {}, Vector3(2));
    crate.DestroyItem();
    ball->DestroyItem();
    // The frame has to pass before the Ref to the ball is checked. The crate stays in the list of
    // items although it is now inactive.
    level.RunFrames(1);
    EXPECT_FALSE(ball);
    EXPECT_THAT(ItemDictionaryManager::GetAllItems(), ElementsAre(&crate));
    EXPECT_FALSE(crate.Object().IsActive());

    level.Reset(false);
    EXPECT_TRUE(crate.Object().IsActive() && !crate.destroyed);
    // One point checks position and scale together: (1, 2, 3) plus one unit along x is (2, 2, 3).
    // With the scale of 2 left over it would be (3, 2, 3).
    EXPECT_TRUE(Near(crate.GetTransform().TransformPoint({1, 0, 0}), {2, 2, 3}));
}

TEST(ItemDictionaryManager, FindsAnItemByItsBodyAndKeepsItsGuidUntilTheLevelIsLeft)
{
    TestLevel level;
    level.Load(R"({"name": "Crate", "behaviours": {"Item": {"physicsObject": {"colliderType": "Box"}}}},
                  {"name": "Marker", "behaviours": {"Item": {"autoGetId": false}}})");
    level.Build();
    Item& crate = level.ItemOf("Crate");
    EXPECT_EQ(ItemDictionaryManager::GetItemByEntity(crate.physicsObject->entity), &crate);
    // The marker has no physics object, yet an empty entity must find nothing rather than the
    // marker.
    EXPECT_EQ(ItemDictionaryManager::GetItemByEntity(Entity()), nullptr);
    EXPECT_EQ(ItemDictionaryManager::GetItem(0), nullptr);  // The marker has no id.

    const std::string guid = crate.Guid();
    // Only the way from id to item is cut. The GUID and its number still lead to each other, so
    // the same GUID keeps its number for as long as the dictionary is not cleared.
    ItemDictionaryManager::RemoveItem(crate.id);
    EXPECT_EQ(ItemDictionaryManager::GetItem(crate.id), nullptr);
    EXPECT_EQ(ItemDictionaryManager::GetStringIdFromIntID(crate.id), guid);
    EXPECT_EQ(ItemDictionaryManager::GetIntIdFromGuid(guid), crate.id);

    // Clearing drops the lookup by body and the GUID pairs as well, and numbering starts again at
    // 1.
    ItemDictionaryManager::ClearDictionary();
    EXPECT_EQ(ItemDictionaryManager::GetItemByEntity(crate.physicsObject->entity), nullptr);
    EXPECT_NE(ItemDictionaryManager::GetStringIdFromIntID(crate.id), guid);
    EXPECT_EQ(ItemDictionaryManager::GetNewId(), 1);
}

TEST(Item, TriggersFromAnEditorBefore0_10GetTheirLayersBack)
{
    // Versions have to be compared number by number: as text, "0.10.0" would sort before "0.9.12"
    // and count as old. An empty version counts as old too.
    const std::pair<const char*, bool> cases[] = {{"0.9.12", true}, {"", true}, {"0.10.0", false}, {"1.0.0", false}};
    for (const auto& [version, isOld] : cases) {
        TestLevel level;
        // The version sits in a shared instance and has to be set before the item receives its
        // records, because it decides how they are read.
        CustomMapAssetManager::Instance()->editorVersion = version;
        const auto record = std::make_shared<TriggerData>();
        record->triggerWithPlayer = false;
        const ComponentRecords records{{Kind::Trigger, record}};

        Item& item = SceneObject::Create("Gate").Add<Item>();
        item.SetItemComponentDataDictionary(&records);
        EXPECT_EQ(item.trigger->data.triggerWithPlayer, isOld) << version;
        // Value turns the matcher into a bool, so one line checks that the message is logged for
        // old versions and absent for newer ones.
        EXPECT_EQ(testing::Value(level.log.lines, Contains(HasSubstr("Deserialized Gate-Trigger XML"))), isOld);
    }
}

TEST(Records, DocumentsHoldOnlyKeyedMembers)
{
    // The text is compared exactly, so member order, default values and number format (1.0, not 1)
    // are all fixed here. Adding or renaming a keyed member means changing this string too.
    EXPECT_EQ(
        ToJson(RendererData(), JsonStyle::Keys).Text(),
        R"({"Mesh":"","Materials":[],"AutoGetMesh":true,"AutoGetMaterials":true,"TryGetGlobalUVMat":false,)"
        R"("AutoOptimize":true,"ShadowCastingMode":0,"ForceSetOpacity":false,"Opacity":1.0,"NearDissolve":false})");
}

TEST(Records, EachTypeOfScriptVariableSelectsItsOwnMember)
{
    using Type = ExecutorVariable::ExecutorVariableType;
    ExecutorVariable variable;
    // Addresses are compared rather than values, since a pointer to the wrong member or to a copy
    // could hold an equal value and pass.
    const std::pair<Type, void*> cases[] = {{Type::String, &variable.stringVar},
                                            {Type::ColorRgba, &variable.colorRgbaVar},
                                            {Type::BoolArray, &variable.boolArrayVar},
                                            {Type::ObjectReferenceArray, &variable.objectReferenceArrayVar}};
    for (const auto& [type, member] : cases) {
        variable.executorVariableType = type;
        EXPECT_EQ(variable.GetJsValue().address, member);
    }
    // The cast makes a type that the selection does not handle. It must throw instead of falling
    // back to some member.
    variable.executorVariableType = static_cast<Type>(24);
    EXPECT_THROW(variable.GetJsValue(), OutOfRangeError);
}

TEST(Records, LightsAreEqualByKindAndValue)
{
    SpotLight wider;
    wider.outerAngle = 60;
    EXPECT_TRUE(SpotLight() == SpotLight());
    EXPECT_FALSE(SpotLight() == wider);
    // Both lights hold their defaults, so it is the kind alone that sets them apart.
    EXPECT_FALSE(PointLight() == CircleAreaLight());
}

TEST(Renderer, KeepsThePlaceOfAMissingMaterialAndCopiesForOpacity)
{
    TestLevel level;
    level.content.Write("V1/Glass.json", R"({"shader": "Shader Graphs/CorvaneStandard"})");
    // The asset id "glass" leads through its link to the file V1/Glass written above. The id
    // "missing" is left without an entry.
    CustomMapAssetManager::Instance()->assets["glass"] = {.isBuiltInAsset = true, .builtInAssetLink = "Glass"};
    level.Load(R"({"name": "Pane", "behaviours": {"Item": {"renderer": {"autoGetMaterials": false,
        "materialPaths": ["missing", "glass"], "forceSetOpacity": true, "opacity": 0.25, "shadowCastingMode": "Off"}}}})");
    level.Build();

    const MeshRenderer& drawn = level.Object("Pane").Get<MeshRenderer>();
    // The missing material leaves a null at index 0. Dropping it would move the glass to index 0
    // and so onto another part of the mesh.
    ASSERT_THAT(drawn.materials, ElementsAre(nullptr, testing::NotNull()));
    EXPECT_EQ(drawn.materials[1]->GetColor("_AlbedoColor").a, 0.25f);
    // The opacity of 0.25 went to a copy. The loaded material is shared, so changing its alpha
    // would fade other objects that use it.
    EXPECT_EQ(Resources::Load<Material>("V1/Glass")->GetColor("_AlbedoColor").a, 1);
    EXPECT_EQ(drawn.shadows, ShadowCasting::Off);
    EXPECT_THAT(level.log.errors, ElementsAre("Asset cannot find! [missing]", "Asset is null [missing]",
                                              "Cannot load material: [Pane -> missing]"));
}

TEST(Renderer, AuthoredMeshesReachTheObjectAndTheCollider)
{
    TestLevel level;
    // Block gets its mesh of size 2 from the item's renderer data. Kept ignores that data and has
    // to hold on to the size 3 mesh of its MeshRenderer. Neither names a collider type, so both
    // colliders take their size from the mesh.
    level.Load(
        R"({"name": "Block", "behaviours": {"Item": {"renderer": {"mesh": {"shape": "Box", "size": 2}}, "physicsObject": {}}}},
        {"name": "Kept", "behaviours": {"MeshRenderer": {"mesh": {"shape": "Box", "size": 3}},
                                        "Item": {"renderer": {"ignoreData": true}, "physicsObject": {}}}})");
    level.Build();
    for (const auto& [name, size] : {std::pair("Block", 2.0f), {"Kept", 3.0f}}) {
        EXPECT_TRUE(Near(Require(level.Object(name).Get<MeshRenderer>().mesh).ComputeBounds().Size(), Vector3(size)));
        const auto& collider = DefaultWorld::Entities().Get<BodyCollider>(level.BodyOf(name).entity);
        EXPECT_TRUE(Near(collider.shape->LocalBounds().Size(), Vector3(size), 0.05f));
    }
}

TEST(ItemLink, SettingsOfTheRightTypeAdjustTheSetPiece)
{
    const struct {
        const char* settings;
        // An empty value means that the physics object ends up switched off.
        std::optional<PhysicsBodyType> body;
        float mass;
        bool fails = false;
    } cases[] = {
        {R"({})", PhysicsBodyType::Kinematic, 1},
        {R"({"Mass": 2.5})", PhysicsBodyType::Static, 2.5f},
        {R"({"PhysicsBodyType": 2, "Mass": 5})", PhysicsBodyType::Rigid, 1},
        {R"({"PhysicsBodyType": 3, "Mass": 2.5})", std::nullopt, 1},
        {R"({"PhysicsBodyType": 4, "Mass": 2.5})", PhysicsBodyType::Kinematic, 1, true},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.settings);
        TestLevel level;
        level.content.Write("V1/Rock.json", R"({"name": "Rock", "position": [7, 7, 7], "behaviours": {
            "ItemLinkStaticObject": {}, "Item": {"physicsObject": {"physicsBodyType": "Kinematic"}}}})");
        level.Load(fmt::format(
            R"({{"position": [1, 0, 0], "behaviours": {{"Item": {{"itemLink": {{"link": "Rock", "settings": {}}}}}}}}})",
            each.settings));
        level.Build();

        Item& rock = level.ItemOf("Rock");
        // The data is read through the component itself, so that the mass can be checked even in
        // the case where the physics object is switched off.
        const auto& data = static_cast<PhysicsObject&>(*rock.physicsObject.component).data;
        EXPECT_EQ(rock.physicsObject ? std::optional(data.physicsBodyType) : std::nullopt, each.body);
        EXPECT_EQ(data.rigidBodyParameters.mass, each.mass);
        EXPECT_EQ(level.log.errors.size(), each.fails ? 1u : 0u);
        // The set piece stands where the linking item is, not at the prefab's own (7, 7, 7).
        EXPECT_TRUE(Near(level.PositionOf("Rock"), {1, 0, 0}));
    }
}

TEST(ItemLink, EachSetPieceReadsItsOwnSettingAndOnlyOfItsType)
{
    const struct {
        const char* settings;
        bool isTaken;
    } cases[] = {
        {R"({"Color": [1, 0, 0, 1], "NearDissolve": true, "DestroyOnContact": true})", true},
        {R"({"Color": [1, 0, 0], "NearDissolve": 1, "DestroyOnContact": "yes"})", false},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.settings);
        TestLevel level;
        level.content.Write("V1/Paint.json", R"({"shader": "Shader Graphs/CorvaneUnlit"})");
        level.content.Write("V1/Cloud.json",
                            R"({"name": "Cloud", "behaviours": {"MeshRenderer": {"materials": ["V1/Paint"]},
                                "ItemLinkCloudLayer": {}}})");
        level.content.Write("V1/Lamp.json",
                            R"({"name": "Lamp", "behaviours": {"ItemLinkLight": {}, "Item": {"renderer": {}}}})");
        level.content.Write(
            "V1/Rock.json",
            R"({"name": "Rock", "behaviours": {"ItemLinkVolcanoRock": {}, "Item": {"physicsObject": {}}}})");
        std::string items;
        // Every link is given all three settings, and each piece picks its own: the cloud Color,
        // the lamp NearDissolve, the rock DestroyOnContact.
        for (const char* link : {"Cloud", "Lamp", "Rock"})
            items += fmt::format(R"({{"behaviours": {{"Item": {{"itemLink": {{"link": "{}", "settings": {}}}}}}}}},)",
                                 link, each.settings);
        // Each object was written with a comma after it; the last one has to go for the list to be
        // valid JSON.
        items.pop_back();
        level.Load(items);
        level.Build();

        const auto& cloud = level.Object("Cloud").Get<MeshRenderer>().materials.at(0);
        const auto shared = Resources::Load<Material>("V1/Paint");
        EXPECT_EQ(cloud != shared, each.isTaken)
            << "only a setting that it takes gives the cloud a material of its own";
        if (each.isTaken)
            EXPECT_EQ(ColorRGBA(cloud->GetColor("_Color")), ColorRGBA(1, 0, 0, 1));
        EXPECT_EQ(level.ItemOf("Lamp").renderer->data.nearDissolve, each.isTaken);
        EXPECT_EQ(static_cast<PhysicsObject&>(*level.ItemOf("Rock").physicsObject.component).data.collisionEnterEvent,
                  each.isTaken);
        // A setting of the wrong type is passed over silently, unlike the body type of 4 in the
        // test above.
        EXPECT_THAT(level.log.errors, IsEmpty());
    }
}

}  // namespace
}  // namespace Corvane::Tumbra2
