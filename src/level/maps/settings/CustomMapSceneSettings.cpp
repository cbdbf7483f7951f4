/*
 * Takes a player map's settings from a level document and puts some of them to use in the scene.
 * SetComponentsData copies each record into the optional for its kind and rebuilds the index of
 * collectibles when their record comes by. CollectCustomBalls later works from the customBall
 * record and from templates, so both have to be filled before it runs. ApplySettings passes the
 * environment record to RefreshEnvironment, which gives each weather effect its density and the
 * shared wind through Drive.
 */
#include "level/maps/settings/CustomMapSceneSettings.h"

#include "engine/render/objects/LightSource.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/render/resources/Texture.h"
#include "level/Services.h"

#include <cmath>

namespace Corvane::Tumbra2 {
namespace {

// Copies the record into the field and migrates the copy, so the document's own record stays as it
// was read.
template <class Settings>
void Take(std::optional<Settings>& field, const SceneObjectComponent* record)
{
    // Emptied before the cast, so a null record or one of another type leaves the field absent and
    // does not keep the settings taken earlier.
    field.reset();
    if (const auto* settings = dynamic_cast<const Settings*>(record))
        field.emplace(*settings).CheckDataVersion();
}

bool IsBuiltInBall(const std::string& name)
{
    // Looks the name up among the registered names of BallType, so a ball type added to that enum
    // reserves its name here without a change.
    return ShapeOf<BallType>().As<EnumShape>().Find(name) != nullptr;
}

}  // namespace

void CustomMapSceneSettings::Describe(Contract<CustomMapSceneSettings>& contract)
{
    // Lists what the scene supplies. The settings records, the maps by name and the remembered
    // velocities are left out, as they are filled at run time.
    contract.Member("volume", &CustomMapSceneSettings::volume)
        .Member("heightFogGlobal", &CustomMapSceneSettings::heightFogGlobal)
        .Member("directionalLight", &CustomMapSceneSettings::directionalLight)
        .Member("cubeMapPaths", &CustomMapSceneSettings::cubeMapPaths)
        .Member("gammaOffset", &CustomMapSceneSettings::gammaOffset)
        .Member("textures", &CustomMapSceneSettings::textures)
        .Member("snowParticle", &CustomMapSceneSettings::snowParticle)
        .Member("rainParticle", &CustomMapSceneSettings::rainParticle)
        .Member("fogParticle", &CustomMapSceneSettings::fogParticle)
        .Member("fireflyParticle", &CustomMapSceneSettings::fireflyParticle)
        .Member("fireSparkParticle", &CustomMapSceneSettings::fireSparkParticle)
        .Member("placementPrefabs", &CustomMapSceneSettings::placementPrefabs);
}

void CustomMapSceneSettings::SetComponentsData(const ComponentRecords& records)
{
    using enum SceneObjectComponentType;
    // A kind that the records do not mention keeps what its field held before the call.
    for (const auto& [kind, record] : records) {
        switch (kind) {
        case MapInfo: Take(mapInfo, record.get()); break;
        case Environment: Take(environment, record.get()); break;
        case Lighting: Take(lighting, record.get()); break;
        case Sky: Take(sky, record.get()); break;
        case Cloud: Take(cloud, record.get()); break;
        case Fog: Take(fog, record.get()); break;
        case Lens: Take(lens, record.get()); break;
        case BackgroundMusic: Take(backgroundMusic, record.get()); break;
        case Terrain: Take(terrain, record.get()); break;
        case CollectionPrototype: Take(collectionPrototype, record.get()); break;
        case AssetReference: Take(assetReference, record.get()); break;
        case CustomBall: Take(customBall, record.get()); break;
        case Landscaping: Take(landscaping, record.get()); break;
        // A kind without a field here stops the load with an error, so a new kind needs its own
        // case as well as its own optional.
        default: throw OutOfRangeError("kind", kind);
        }
        // Runs after Take, which may have left the field empty; the index then becomes empty too.
        if (kind == CollectionPrototype)
            IndexCollectionPrototypes();
    }
}

void CustomMapSceneSettings::IndexCollectionPrototypes()
{
    // Cleared ahead of the check below, so that an absent record does not leave the names of
    // earlier prototypes behind.
    collectionItemPrototypes.clear();
    if (!collectionPrototype)
        return;
    for (const CollectionKind& prototype : collectionPrototype->prototypes) {
        const std::string& name = Require(prototype).collectionName;
        // Names are the keys of the index, so a second kind of the same name is refused. With A,
        // B, A the error comes at the third, and A and B are already indexed.
        if (collectionItemPrototypes.Contains(name))
            throw DataError("There are two kinds of collectible named '{}'", name);
        collectionItemPrototypes[name] = prototype;
    }
}

void CustomMapSceneSettings::CollectCustomBalls()
{
    // Without the record nothing is registered and the listeners are not called.
    if (!customBall)
        return;
    for (const CustomBallDetail& ball : customBall->customBalls) {
        // The name becomes a key beside those of the built-in balls, so it must differ from them
        // and from each ball accepted so far. Of two balls with one name, the first that passes
        // all the checks is kept.
        const bool hasOwnName =
            !ball.ballName.empty() && !customBalls.Contains(ball.ballName) && !IsBuiltInBall(ball.ballName);
        // A ball that fails is passed over without an error, and the rest are still tried.
        if (!hasOwnName || ball.itemTemplate.empty() || !templates.Contains(ball.itemTemplate))
            continue;
        customBalls[ball.ballName] = ball;
        Service<CustomBallRegistry>::Get().RegisterCustomDataToPlayerDataDic(ball);
        Log::Info("Register Custom Ball: {}", ball.ballName);
    }
    // Called once after the whole list, even if no ball was accepted, so listeners see the
    // finished map.
    onCollectCustomBalls();
}

void CustomMapSceneSettings::RefreshEnvironment(const SettingsEnvironment& weather)
{
    Drive(*snowParticle, weather.snowParticle, weather.wind);
    Drive(*rainParticle, weather.rainParticle, weather.wind);
    Drive(*fogParticle, weather.fogParticle, weather.wind);
    Drive(*fireflyParticle, weather.fireflyParticle, weather.wind);
    Drive(*fireSparkParticle, weather.fireSparkParticle, weather.wind);
}

// Sets one effect from its density and the wind. It can be called again at each change of weather,
// because it starts from the remembered velocity and not from the current one.
void CustomMapSceneSettings::Drive(ParticleSystem& effect, float density, Vector3 wind)
{
    const Ref key(effect);
    // Remembered on the first call alone, since later the velocity already has wind in it.
    // Authored (0, -10, 0) with wind (2, 0, 0) gives (2, -10, 0); a later wind of (3, 0, 0) gives
    // (3, -10, 0) and not (5, -10, 0).
    if (!_initialVelocities.Contains(key))
        _initialVelocities[key] = effect.velocity;
    // The root lifts low densities and keeps 0 and 1 where they are: 0.25 becomes 0.5. A negative
    // density counts as 0, which keeps the root from giving NaN.
    effect.density = density > 0 ? std::sqrt(density) : 0;
    effect.velocity = _initialVelocities.At(key) + wind;
    effect.Object().SetActive(density > 0);
}

}  // namespace Corvane::Tumbra2
