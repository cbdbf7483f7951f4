/*
 * Hands the renderer's behaviour types to the caller's registry in a single call. It keeps nothing
 * itself, so the registry alone decides what becomes of them. A new behaviour of this kind needs a
 * line here and its include.
 */
#include "engine/render/RenderTypes.h"

#include "engine/render/objects/DecalProjector.h"
#include "engine/render/objects/Environment.h"
#include "engine/render/objects/LightSource.h"
#include "engine/render/objects/SceneCamera.h"
#include "engine/render/objects/Terrain.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/render/video/VideoPlayer.h"
#include "engine/render/visibility/LodGroup.h"
#include "engine/scene/BehaviourTypes.h"

namespace Corvane::Engine {

void AddRenderTypes(BehaviourTypes& types)
{
    types.Add<Atmosphere>();
    types.Add<DecalProjector>();
    types.Add<LightSource>();
    types.Add<LodGroup>();
    types.Add<MeshRenderer>();
    types.Add<ParticleSystem>();
    types.Add<SceneCamera>();
    types.Add<TerrainRenderer>();
    types.Add<VideoPlayer>();
}

}  // namespace Corvane::Engine
