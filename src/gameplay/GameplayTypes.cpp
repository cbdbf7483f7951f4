/*
 * Hands the gameplay behaviours to a BehaviourTypes registry, one Add call for each class. The
 * class is passed as a template argument, which is why the headers that declare them are gathered
 * here; some headers bring in several of the classes. The function keeps no state of its own, and
 * what it does with the registry is confined to these calls.
 */
#include "gameplay/GameplayTypes.h"

#include "gameplay/LevelInfoOverride.h"
#include "gameplay/LevelManager.h"
#include "gameplay/ball/PlayerBall.h"
#include "gameplay/ball/PlayerSpawner.h"
#include "gameplay/camera/CameraController.h"
#include "gameplay/camera/CameraTarget.h"
#include "gameplay/camera/FourDirectionalCamera.h"
#include "gameplay/camera/FreeCameras.h"
#include "gameplay/camera/ParticleFollowCamera.h"
#include "gameplay/effects/TransitionManager.h"
#include "gameplay/effects/VFXManager.h"
#include "gameplay/input/MobileInput.h"
#include "gameplay/mechanisms/LinkedMechanisms.h"
#include "gameplay/mechanisms/Sounds.h"
#include "gameplay/mechanisms/course/CameraOffsetTrigger.h"
#include "gameplay/mechanisms/course/CheckPoint.h"
#include "gameplay/mechanisms/course/DeathArea.h"
#include "gameplay/mechanisms/course/RecordItem.h"
#include "gameplay/mechanisms/hazards/BreakingBoards.h"
#include "gameplay/mechanisms/hazards/Fire.h"
#include "gameplay/mechanisms/hazards/StabPlate.h"
#include "gameplay/mechanisms/hazards/SuspensionBridge.h"
#include "gameplay/mechanisms/hazards/TNT.h"
#include "gameplay/mechanisms/machines/Fence.h"
#include "gameplay/mechanisms/machines/Jumpers.h"
#include "gameplay/mechanisms/machines/Lifter.h"
#include "gameplay/mechanisms/machines/RailBlock.h"
#include "gameplay/mechanisms/machines/RigidbodyAttraction.h"
#include "gameplay/mechanisms/pickups/CollectionItem.h"
#include "gameplay/mechanisms/pickups/LockedDoor.h"
#include "gameplay/mechanisms/pickups/ScoreBallFollowBall.h"
#include "gameplay/mechanisms/pickups/Supply.h"
#include "gameplay/mechanisms/stations/Switcher.h"
#include "gameplay/mechanisms/stations/Transporter.h"
#include "gameplay/mechanisms/volumes/FanForce.h"
#include "gameplay/mechanisms/volumes/TerrainItemCollider.h"
#include "gameplay/mechanisms/volumes/Water.h"
#include "gameplay/scenery/CullingGroupManager.h"
#include "gameplay/scenery/CullingParticle.h"
#include "gameplay/scenery/Lamps.h"
#include "gameplay/scenery/Markers.h"
#include "gameplay/scenery/PillarFadeIn.h"
#include "gameplay/scenery/Rope.h"
#include "gameplay/sound/BgmManager.h"
#include "gameplay/sound/SFXManager.h"

namespace Corvane::Tumbra2 {

// Nothing here finds classes by itself: a new behaviour needs its own line, and its header among
// the includes, before this function adds it. No class is listed twice. The names run in plain
// character order with capitals before small letters, so SFXManager stands ahead of
// ScoreBallFollowBall, and TNT ahead of TerrainItemCollider.
void AddGameplayTypes(BehaviourTypes& types)
{
    types.Add<AppendPlatform>();
    types.Add<BgmManager>();
    types.Add<BgmSfxManager>();
    // The camera classes live in a nested namespace and are sorted by their qualified names, so
    // they come before CameraOffsetTrigger. The Input classes further down are treated the same
    // way.
    types.Add<Camera::CameraController>();
    types.Add<Camera::CameraTarget>();
    types.Add<Camera::FirstPersonCamera>();
    types.Add<Camera::FourDirectionalCamera>();
    types.Add<Camera::FreeLookCamera>();
    types.Add<Camera::ParticleFollowCamera>();
    types.Add<CameraOffsetTrigger>();
    types.Add<CheckPoint>();
    types.Add<CollectionItem>();
    types.Add<CullingGroupManager>();
    types.Add<CullingLight>();
    types.Add<CullingParticle>();
    types.Add<CullingSnowTrack>();
    types.Add<CullingSnowTrackDistanceCheck>();
    types.Add<CustomBallSwitcher>();
    types.Add<CustomRenderCamera>();
    types.Add<DeathArea>();
    types.Add<DeathAreasController>();
    types.Add<DeathPhysicsObject>();
    types.Add<DisableSnowTrack>();
    types.Add<DistanceAffectSnow>();
    types.Add<FallDownBoard>();
    types.Add<FanForce>();
    types.Add<FanRotate>();
    types.Add<Fence>();
    types.Add<Fire>();
    types.Add<FragileBoard>();
    types.Add<Input::MobileInput>();
    types.Add<Input::MobileInputButton>();
    types.Add<ItemLinkCustomSwitcher>();
    types.Add<ItemLinkJumpBox>();
    types.Add<JumpBoard>();
    types.Add<JumpBox>();
    types.Add<LavaMeshColoringSource>();
    // This class and LevelManager are singletons that offer themselves as services from OnCreate:
    // this one as LevelGravity, LevelManager as LifeEvents, LevelFlow and RunningLevel. Adding the
    // type is separate from that, since the services are provided by an instance.
    types.Add<LevelInfoOverride>();
    types.Add<LevelManager>();
    types.Add<Lifter>();
    types.Add<LightFlicker>();
    types.Add<LightIntensityAutoFadeIn>();
    types.Add<LockedDoor>();
    types.Add<PillarFadeIn>();
    types.Add<PillarFadeInManager>();
    types.Add<PlayBgm>();
    types.Add<PlayerBall>();
    types.Add<PlayerSpawner>();
    types.Add<RailBlock>();
    // MoveSound and TouchSound stand outside the sorting, between RailBlock and RecordItem, so
    // look for them here and not under their first letters.
    types.Add<MoveSound>();
    types.Add<TouchSound>();
    types.Add<RecordItem>();
    types.Add<RigidbodyAttraction>();
    types.Add<Rope>();
    types.Add<SFXManager>();
    types.Add<ScoreBallFollowBall>();
    types.Add<StabPlate>();
    types.Add<Supply>();
    types.Add<SuspensionBridge>();
    types.Add<SuspensionBridgeChild>();
    types.Add<Switcher>();
    types.Add<TNT>();
    types.Add<TerrainItemCollider>();
    types.Add<TransitionManager>();
    types.Add<Transporter>();
    types.Add<VFXManager>();
    types.Add<Water>();
}

}  // namespace Corvane::Tumbra2
