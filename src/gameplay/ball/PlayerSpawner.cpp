/*
 * Keeps a table of ball kinds by name and turns its entries into the one ball in play. The
 * built-in kinds are entered on creation, and custom ones are added by name later. Spawning builds
 * a new object with look, body and drive, while switching writes the same things onto the object
 * that is there. Each physics step goes to the ball first, and then its shadow is moved after it.
 * A ball that breaks loses its body at once, but its hidden object stays until DestroyBall removes
 * it.
 */
#include "gameplay/ball/PlayerSpawner.h"

#include "framework/utility/EnumExtensions.h"
#include "gameplay/LevelManager.h"
#include "gameplay/ball/BallCarry.h"
#include "gameplay/ball/BallParameters.h"
#include "gameplay/camera/CameraController.h"
#include "gameplay/effects/Feedback.h"
#include "level/components/PhysicsObject.h"
#include "level/components/Renderer.h"
#include "level/items/Item.h"
#include "level/maps/settings/SettingsCustomBall.h"
#include "physics/builders/PhysicsEntityCreator.h"

#include <cmath>

namespace Corvane::Tumbra2 {
namespace {

using Camera::CameraController;

constexpr int BallItemId = -1;

// The share of its push that an empty ball keeps, raised to its `lowPowerForceMultiplier`.
constexpr float EmptyPushOfNewBall = 0.3f;
// With a lowPowerForceMultiplier of 2, an empty ball keeps 0.5 * 0.5 = 0.25 of its push after a
// switch, against 0.09 when newly spawned.
constexpr float EmptyPushAfterSwitch = 0.5f;

// This has to come before SetDrive, which reads the kind and its data back from the ball, and
// before Refit, which reads the name.
void SetKind(PlayerBall& ball, bool isCustomBall, const std::string& ballType,
             std::shared_ptr<const UniversalPlayerBallData> data)
{
    // A custom name has no value in the enum, so such a ball passes as a wooden one wherever a
    // built-in type is asked for.
    ball.builtInBallType = isCustomBall ? BallType::WoodenBall : EnumExtensions::ToEnum<BallType>(ballType);
    ball.isCustomBall = isCustomBall;
    ball.ballType = ballType;
    ball.data = std::move(data);
}

void SetLook(Renderer& renderer, const UniversalPlayerBallData& data)
{
    renderer.SetMesh(data.renderMesh);
    renderer.SetMaterials(data.materials);
}

/// What marks the body as the player's, and lets the player drive it.
void SetDrive(const PlayerBall& ball, float emptyPush)
{
    const InteractiveParameters& nature = ball.Nature();
    // The forces are stored per unit of mass, so the mass of a kind must not be zero.
    const float mass = ball.data->rigidBodyParameters.mass;
    EntityManager& entities = DefaultWorld::Entities();
    // The last value is the share of push left at empty power. A multiplier of 0 makes it 1, so
    // such a ball loses no push.
    entities.Set(ball.Body(), InteractivePowerData{nature.moveForce / mass, nature.torqueForce / mass, ball.emptyPower,
                                                   nature.lowPowerForceMultiplier,
                                                   std::pow(emptyPush, nature.lowPowerForceMultiplier)});
    entities.Set(ball.Body(),
                 PlayerTag{ball.activated, ball.builtInBallType, ball.isCustomBall, ball.data->GetCustomBallIndex()});
}

/// The body stays where it is and keeps its speed.
void Refit(const PlayerBall& ball, const PhysicsObjectData& data)
{
    const RigidBodyParameters& rigid = data.rigidBodyParameters;
    // The collider is built at the scale the object has now, so a change of scale has to be made
    // before this.
    const BodyCollider collider = PhysicsEntityCreator::CreateCollider(
        data, ball.GetTransform().WorldScale(), {ball.ballType, data.meshColliderParameters.mesh});
    ball.Edit<BodyCollider>() = collider;
    // How the mass is spread comes from the new shape, and how much there is comes from the kind,
    // so the collider must be made first.
    ball.Edit<BodyMass>() = BodyMass::Dynamic(collider.shape->Mass(), rigid.mass);
    ball.Edit<RigidbodyData>().density = rigid.density;
    ball.Edit<BodyDamping>() = {rigid.linearDrag, rigid.angularDrag};
    ball.Edit<GravityFactor>() = {rigid.gravityFactor};
    ball.Edit<PhysicsAudioData>() = {data.physicsMaterialType};
    ball.Edit<PhysicsObjectTag>() = {BallItemId, PhysicsBodyType::Rigid, data.physicsMaterialType};
}

}  // namespace

void PlayerSpawner::OnCreate()
{
    Singleton::OnCreate();
    // An object that did not become the instance stops here and leaves the services with the one
    // that did.
    if (!IsInstance())
        return;
    Service<BallKeeper>::Provide(this);
    Service<CustomBallRegistry>::Provide(this);
    // The position in the list is taken as the BallType, so NineBalls must yield the balls in the
    // order of that enum.
    for (int type = 0; const auto* data : NineBalls(*this))
        RegisterDataToPlayerDataDic(static_cast<BallType>(type++), Require(*data));
}

void PlayerSpawner::Start()
{
    // This reacts to changes of mode alone. A ball made while the first-person mode is on gets its
    // setting in SpawnNewBall.
    CameraController::Instance()->onCameraModeChanged.Add(this, [this](Camera::CameraMode mode) {
        if (currentPlayerBall)
            currentPlayerBall->SetOnlyShadowVisible(mode == Camera::CameraMode::FirstPerson);
    });
}

void PlayerSpawner::OnPhysicsUpdate()
{
    if (!currentPlayerBall)
        return;
    // The ball takes its step before the shadow is placed. The shadow takes over the position but
    // not the rotation, so it does not roll along.
    currentPlayerBall->OnPhysicsUpdate();
    if (shadow)
        shadow->transform.SetPosition(currentPlayerBall->GetTransform().Position());
}

void PlayerSpawner::RegisterDataToPlayerDataDic(BallType ballType, const PlayerBallData& data)
{
    // Unlike a custom kind, this replaces an entry of the same name. A ball in play shares
    // ownership of its old data and keeps it.
    _playerDataDic[EnumName(ballType)] = std::make_shared<UniversalPlayerBallData>(data.ToUniversalPlayerBallData());
}

void PlayerSpawner::RegisterCustomDataToPlayerDataDic(const CustomBallDetail& detail)
{
    // The first registration of a name wins, so a custom ball cannot displace a built-in one.
    if (detail.ballName.empty() || _playerDataDic.contains(detail.ballName))
        return;
    // A description that yields no data is passed over. Its name stays unknown: SpawnNewBall
    // ignores it, and SwitchBall throws.
    if (std::optional<UniversalPlayerBallData> data = UniversalPlayerBallData::FromCustomBall(detail))
        _playerDataDic[detail.ballName] = std::make_shared<UniversalPlayerBallData>(std::move(*data));
}

std::shared_ptr<const UniversalPlayerBallData> PlayerSpawner::GetPlayerDataByType(const std::string& ballType) const
{
    // A lookup with [] would enter a null kind under an unknown name, and a later custom ball of
    // that name would then be refused.
    const auto found = _playerDataDic.find(ballType);
    return found == _playerDataDic.end() ? nullptr : found->second;
}

void PlayerSpawner::SpawnNewBall(bool isCustomBall, const std::string& ballTypeString, const Pose& pose)
{
    const auto data = GetPlayerDataByType(ballTypeString);
    if (!data)
        return;
    // The kind was looked up first, so an unknown name leaves the present ball untouched.
    DestroyBall(true);

    SceneObject& object = SceneObject::Create(data->ballName, &Object());
    object.tag = "Player";
    object.transform.SetPose(pose);
    object.transform.SkipBlend();

    Item& item = object.Add<Item>();
    // The ball goes by the fixed id -1, so the item must not fetch one of its own.
    item.autoGetId = false;
    item.id = BallItemId;
    item.Init(true);

    Renderer& renderer = item.AddItemComponent<Renderer>();
    renderer.ignoreData = true;
    renderer.ApplyData();
    SetLook(renderer, *data);

    PhysicsObject& physicsObject = item.AddItemComponent<PhysicsObject>();
    const PhysicsObjectData body = CreatePhysicsObjectData(*data);
    physicsObject.LinkData(&body);
    physicsObject.ApplyData();

    PlayerBall& ball = object.Add<PlayerBall>();
    ball.physicsObject = &physicsObject;
    // From here the order counts: the kind is set first, and SetDrive needs both its data and the
    // physics body made above.
    SetKind(ball, isCustomBall, ballTypeString, data);
    ball.SetOnlyShadowVisible(CameraController::Instance()->cameraMode == Camera::CameraMode::FirstPerson);
    ball.RecoverAll();
    SetDrive(ball, EmptyPushOfNewBall);

    // DestroyBall has merely hidden the old shadow, so it is removed here before its successor is
    // made.
    if (shadow)
        shadow->Destroy();
    shadow = Require(shadowProjector).Instantiate({pose.position, {}}, &Object());
    ball.SetPlayerActive();
}

void PlayerSpawner::SwitchBall(bool isCustomBall, const std::string& targetBallType)
{
    // There must be a ball in play. The same object is kept, so references to it stay good.
    PlayerBall& ball = *currentPlayerBall;
    // Switching to the kind it already has changes nothing, so the ball is not reset either.
    if (ball.ballType == targetBallType)
        return;
    const auto data = GetPlayerDataByType(targetBallType);
    // Thrown before anything is changed, so the ball stays whole in its old kind.
    if (!data)
        throw KeyNotFoundError("There is no kind of ball called '{}'", targetBallType);

    SetKind(ball, isCustomBall, targetBallType, data);
    const PhysicsObjectData body = CreatePhysicsObjectData(*data);
    ball.physicsObject->LinkData(&body);
    SetLook(Require(ball.Object().Get<Item>().GetItemComponent<Renderer>()), *data);
    // The reset comes before Refit and SetDrive, which read the scale and the power from the ball.
    ball.ResetForNewKind();
    Refit(ball, body);
    SetDrive(ball, EmptyPushAfterSwitch);
    // Announced last, when look, body and drive all belong to the new kind.
    ball.AnnounceKind();
}

void PlayerSpawner::ActivePlayerBall(PlayerBall& playerBall)
{
    if (!BallCarry::isSwitching)
        playerBall.SetPlayerActive();
}

void PlayerSpawner::RecoverPlayer()
{
    if (currentPlayerBall)
        currentPlayerBall->RecoverAll();
}

bool PlayerSpawner::DestroyBall(bool playDestroyFx)
{
    if (!currentPlayerBall)
        return false;
    // A ball that broke has lost its body already, and only its hidden object is left.
    if (!DestroyPhysicsObject(currentPlayerBall->physicsObject, playDestroyFx) && currentPlayerBall->destroyed)
        currentPlayerBall->Object().Get<Item>().DestroyItem();
    // The shadow is hidden rather than destroyed. The next SpawnNewBall disposes of it.
    if (shadow)
        shadow->SetActive(false);
    // True also for a ball that had broken before, since its object was still there.
    return true;
}

bool PlayerSpawner::DestroyPhysicsObject(PhysicsObject* physicsObject, bool playDestroyFx)
{
    if (!physicsObject || physicsObject->destroyed)
        return false;
    Item& item = *physicsObject->item;
    Log::Info("Destroy Physics Object: {}", item.id);
    // The effect needs the item's position, so it is played before the item is destroyed.
    if (playDestroyFx)
        PlayDestroyFx(item.GetTransform().Position());
    item.DestroyItem();
    return true;
}

void PlayerSpawner::HideDestroyCurrentBall()
{
    // The flag is tested and set in one go, so a second call for the same ball returns here and
    // the player dies only once.
    if (!currentPlayerBall || std::exchange(currentPlayerBall->destroyed, true))
        return;
    PlayDestroyFx(currentPlayerBall->GetTransform().Position());
    // The body goes, but the object is just hidden, so currentPlayerBall can still lead
    // DestroyBall to the item it has to remove.
    currentPlayerBall->physicsObject->DestroyEntity();
    currentPlayerBall->Object().SetActive(false);
    if (shadow)
        shadow->SetActive(false);
    LevelManager::Instance()->CallDeath();
}

void PlayerSpawner::PlayDestroyFx(Vector3 position) const
{
    Feedback::ShowEffect(VFXType::DestroyParticle, {position, {}});
    Feedback::PlayAt(destroyObjectClip, position, 0.5f);
}

PhysicsObjectData PlayerSpawner::CreatePhysicsObjectData(const UniversalPlayerBallData& data) const
{
    // Starts from the kind's own body and overrides what a player's ball must have, such as a
    // rigid body in the player's layer, whatever the kind says.
    PhysicsObjectData body = data.body;
    body.physicsBodyType = PhysicsBodyType::Rigid;
    body.collisionLayer = playerCollisionLayer;
    body.rigidBodyParameters = data.rigidBodyParameters;
    body.physicsMaterialType = data.physicsMaterialType;
    body.interactive = true;
    body.interactiveParameters = data.interactiveParameters;
    // All three kinds of contact are reported, even if the data of the kind had them switched off.
    body.collisionEnterEvent = body.collisionStayEvent = body.collisionExitEvent = true;
    return body;
}

void PlayerSpawner::Describe(Contract<PlayerSpawner>& contract)
{
    // The ball in play, its shadow and the table of kinds are left out, as they come into being
    // while the game runs.
    DescribeNineBalls(contract)
        .Member("destroyObjectClip", &PlayerSpawner::destroyObjectClip)
        .Member("playerCollisionLayer", &PlayerSpawner::playerCollisionLayer)
        .Member("fireParticle", &PlayerSpawner::fireParticle)
        .Member("jumpBoxEffect", &PlayerSpawner::jumpBoxEffect)
        .Member("fireLight", &PlayerSpawner::fireLight)
        .Member("shadowProjector", &PlayerSpawner::shadowProjector);
}

}  // namespace Corvane::Tumbra2
