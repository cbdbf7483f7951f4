#pragma once

#include "engine/scene/Behaviour.h"
#include "framework/Namespaces.h"

namespace Corvane::Tumbra2 {

class Item;

/// A jack: half a turn of its handle raises its head by two metres, on a telescope of five supports.
class Lifter final : public Behaviour {
public:
    Ref<Item> handle, head;
    Ref<Item> support0, support1, support2, support3, support4;

    static void Describe(Contract<Lifter>& contract);

private:
    void Start() override;
    void OnPhysicsUpdate();
    void RaiseBy(float lift) const;

    float _t = 0;         ///< 0 is down, 1 is up.
    bool _dirty = false;  ///< The head still has the velocity of its last move.
};

}  // namespace Corvane::Tumbra2
