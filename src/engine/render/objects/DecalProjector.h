#pragma once

#include "engine/render/objects/Enlisted.h"
#include "engine/render/resources/Material.h"

namespace Corvane::Engine {

/// Throws a picture along its object's z axis, onto the opaque surfaces that face it. It fades with the depth.
class DecalProjector final : public Enlisted<DecalProjector> {
public:
    std::shared_ptr<Material> material;  ///< Of the shader "CorvaneDecal".
    Vector3 size{1};                     ///< The picture's width and height, and how far it reaches.

    static void Describe(Contract<DecalProjector>& contract);
};

}  // namespace Corvane::Engine
