#pragma once

#include "level/items/ItemComponent.h"
#include "level/records/LightData.h"

namespace Corvane::Engine {
class LightSource;
}

namespace Corvane::Tumbra2 {

/// A copy of the asset manager's light template under the item, set up from the record.
class Light final : public ItemComponentOf<SceneObjectComponentType::Light, LightData> {
public:
    Ref<SceneObject> lightGo;
    Ref<LightSource> light;

    void GetNeededComponents() override;
    void ApplyData() override;
    void RefreshLight();
};

}  // namespace Corvane::Tumbra2
