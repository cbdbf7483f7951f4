#pragma once

#include "engine/scene/Behaviour.h"
#include "level/records/CollectionData.h"

namespace Corvane::Tumbra2 {

/// One piece that counts on the heads-up display.
class CollectionItem final : public Behaviour {
public:
    std::shared_ptr<CollectionItemPrototype> prototype;

    void GetItem() const;

    static void Describe(Contract<CollectionItem>& contract);

private:
    void Start() override;
};

}  // namespace Corvane::Tumbra2
