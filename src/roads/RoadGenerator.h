#pragma once

#include "engine/scene/Behaviour.h"
#include "level/components/RoadComponent.h"
#include "roads/RoadGeneratorData.h"

namespace Corvane::Tumbra2 {

/// Makes the mesh of a road piece, for its item's renderer, body and trigger to take.
class RoadGenerator final : public ItemComponentOf<RoadComponent::Kind, RoadGeneratorData, RoadComponent> {
public:
    void ApplyData() override { Generate(); }
    void OnEditorRefresh() override { Generate(); }
    PhysicsMaterialType PhysicsMaterial() const override;
    std::optional<Pose> Exit() override;

    void Generate();
    /// Whether the floor lies below the rims anywhere, so that they hold the ball.
    bool HasRaisedRims() const;
    /// For authoring tools: a new item beside this one, with the same components, that begins where this one ends.
    Item& Clone();
};

/// For authoring tools: a chain of items that are regenerated together.
class EditorSplineRefresh final : public Behaviour {
public:
    Ref<EditorSplineRefresh> next;

    /// Each link once, even where the chain is a ring.
    void Refresh();

    static void Describe(Contract<EditorSplineRefresh>& contract);
};

}  // namespace Corvane::Tumbra2
