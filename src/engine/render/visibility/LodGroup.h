#pragma once

#include "engine/render/objects/MeshRenderer.h"

namespace Corvane::Engine {

/// Shows one of several versions of a model, by its distance from the main camera; none beyond the last.
class LodGroup final : public Behaviour {
public:
    struct Level {
        float distance = 0;  ///< Metres up to which it is shown.
        std::vector<Ref<MeshRenderer>> renderers;

        static void Describe(Contract<Level>& contract);
    };

    std::vector<Level> levels;  ///< The nearest first.

    static void Describe(Contract<LodGroup>& contract);

private:
    void LateUpdate() override;
};

}  // namespace Corvane::Engine
