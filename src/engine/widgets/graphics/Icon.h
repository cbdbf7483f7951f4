#pragma once

#include "engine/widgets/graphics/Picture.h"

namespace Corvane::Engine {

/// A sprite that keeps its shape, to stand beside a text. Without a sprite it shows nothing and takes no room.
class Icon final : public Picture, public Measurable {
public:
    float size = 48;

    Icon() { preserveAspect = true; }
    static void Describe(Contract<Icon>& contract) { contract.Base<Picture>().Member("size", &Icon::size); }

    float PreferredWidth() override { return size; }
    float PreferredHeight(float) override { return size; }
    bool IsBlank() const override { return !ActiveSprite(); }

private:
    void Build(WidgetMeshes& meshes) override
    {
        if (!IsBlank())
            Picture::Build(meshes);
    }
};

}  // namespace Corvane::Engine
