/*
 * Tells effects and lamps when their distance band from the camera or their visibility changes. An
 * item registers through the manager, which passes it to the group for its type. State changes
 * come back from that group by index and reach the item's hooks through OnStateChanged. The groups
 * are built in the manager's OnCreate, which must therefore run before an item registers.
 */
#include "gameplay/scenery/CullingGroupManager.h"

#include "engine/render/objects/SceneCamera.h"
#include "framework/utility/VectorMath.h"
#include "level/items/Item.h"

namespace Corvane::Tumbra2 {

constexpr std::size_t GroupCapacity = 1000;

BoundingSphere CullingItem::GetBoundingSphere() const
{
    const Vector3 scale = ignoreScale ? Vector3(1) : GetTransform().LocalScale();
    // The largest axis scales the radius, so the sphere still covers a stretched item: radius 2 at
    // scale (1, 3, 1) gives 6.
    return {GetTransform().WorldPose() * (offset * scale), radius * Math::GetMax(scale)};
}

void CullingItem::OnStateChanged(const DistanceBandGroup::State& state)
{
    // When both values change, the band's hook still sees the old visibility; the second hook then
    // sees both new values.
    if (state.band != std::exchange(distanceBend, state.band))
        OnDistanceBendChanged();
    if (state.isVisible != std::exchange(visible, state.isVisible))
        OnVisibleChanged();
}

void CullingItem::Describe(Contract<CullingItem>& contract)
{
    contract.Member("linkItem", &CullingItem::linkItem)
        .Member("radius", &CullingItem::radius)
        .Member("offset", &CullingItem::offset)
        .Member("ignoreScale", &CullingItem::ignoreScale);
}

// The callback captures this, so a group must stay at one address; the manager builds it in place
// with emplace.
CullingGroupManager::CullingItemGroup::CullingItemGroup(Ref<SceneCamera> camera, std::vector<float> distanceBand)
    : _group(camera, std::move(distanceBand), [this](const DistanceBandGroup::State& state) {
          if (const Ref<CullingItem>& item = At(_items, state.index))
              item->OnStateChanged(state);
      })
{
}

void CullingGroupManager::CullingItemGroup::AddToGroup(CullingItem& item)
{
    if (_items.size() == GroupCapacity)
        return Log::Error("超出Culling Group数量！当前{}，最大{}", _items.size(), GroupCapacity);
    // Both lists must grow together, since the callback finds the item by index. The sphere is
    // computed once here, so later movement is not followed.
    _items.emplace_back(item);
    _group.Add(item.GetBoundingSphere());
}

void CullingGroupManager::OnCreate()
{
    Singleton::OnCreate();
    // Two limits make three bands: at distance 15 an effect is in band 1, while a lamp is still in
    // band 0.
    _particleGroup.emplace(mainCam, std::vector{10.0f, 20.0f});
    _lightGroup.emplace(mainCam, std::vector{25.0f, 40.0f});
}

void CullingGroupManager::AddToGroup(CullingItem& item, CullingItemGroupType cullingItemGroupType)
{
    const std::array groups{&*_particleGroup, &*_lightGroup};
    At(groups, cullingItemGroupType, "cullingItemGroupType")->AddToGroup(item);
}

void CullingGroupManager::Describe(Contract<CullingGroupManager>& contract)
{
    contract.Member("mainCam", &CullingGroupManager::mainCam)
        .Member("enableInEditor", &CullingGroupManager::enableInEditor);
}

}  // namespace Corvane::Tumbra2
