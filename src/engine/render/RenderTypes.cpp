#include "engine/render/RenderTypes.h"

#include "engine/render/DecalProjector.h"
#include "engine/render/Environment.h"
#include "engine/render/LightSource.h"
#include "engine/render/LodGroup.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SceneCamera.h"
#include "engine/render/Terrain.h"
#include "engine/render/VideoPlayer.h"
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
