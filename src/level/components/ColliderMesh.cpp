/*
 * Finds the mesh for a collider and words an object's place for messages. With autoGetMesh off,
 * the parameters give the mesh, directly or by path; with it on, the item's renderer is asked
 * before its road generator.
 */
#include "level/components/ColliderMesh.h"

#include "level/components/Renderer.h"
#include "level/components/RoadComponent.h"
#include "level/maps/CustomMapAssetManager.h"

namespace Corvane::Tumbra2 {

std::shared_ptr<Mesh> ColliderMesh(const Item& item, const MeshColliderParameters& parameters)
{
    if (!parameters.autoGetMesh)
        return parameters.forceSetMesh ? parameters.mesh
                                       : CustomMapAssetManager::Instance()->GetMesh(parameters.meshPath);
    // A renderer that follows its data and gets its own mesh automatically is passed over here.
    if (item.renderer && (item.renderer->ignoreData || !item.renderer->data.autoGetMesh))
        return item.renderer->GetMesh();
    return item.roadGenerator ? item.roadGenerator->mesh : nullptr;
}

std::string ColliderPlace(const SceneObject& object)
{
    return object.SceneName().empty()
               ? ""
               : fmt::format("Scenes/{}.json: object '{}': ", object.SceneName(), object.Place());
}

}  // namespace Corvane::Tumbra2
