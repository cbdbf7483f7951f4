#pragma once

#include "engine/render/visibility/DistanceBandGroup.h"
#include "framework/Singleton.h"

namespace Corvane::Tumbra2 {

class Item;

/// Something that does not move, and that rests while it is far away or out of view.
class CullingItem : public Behaviour {
public:
    Ref<Item> linkItem;  ///< The item that it belongs to, for authoring.
    float radius = 1;
    Vector3 offset;
    bool ignoreScale = false;

    int distanceBend = 0;  ///< 0 is near, 2 is far.
    bool visible = true;

    BoundingSphere GetBoundingSphere() const;
    void OnStateChanged(const DistanceBandGroup::State& state);

    static void Describe(Contract<CullingItem>& contract);

protected:
    void Start() override { AddToGroup(); }
    virtual void AddToGroup() = 0;
    /// These are told of changes only, once the new value is in place.
    virtual void OnDistanceBendChanged() {}
    virtual void OnVisibleChanged() {}
};

/// Watches the level's effects and lamps, each by its own bands of distance.
class CullingGroupManager final : public Singleton<CullingGroupManager> {
public:
    enum class CullingItemGroupType { Particle, Light, SnowTrack };

    Ref<SceneCamera> mainCam;
    bool enableInEditor = false;  ///< For an authoring editor; the game always culls.

    void AddToGroup(CullingItem& item, CullingItemGroupType cullingItemGroupType);

    static void Describe(Contract<CullingGroupManager>& contract);

private:
    class CullingItemGroup {
    public:
        CullingItemGroup(Ref<SceneCamera> camera, std::vector<float> distanceBand);
        void AddToGroup(CullingItem& item);

    private:
        std::vector<Ref<CullingItem>> _items;
        DistanceBandGroup _group;
    };

    void OnCreate() override;

    std::optional<CullingItemGroup> _particleGroup, _lightGroup;
};

}  // namespace Corvane::Tumbra2
