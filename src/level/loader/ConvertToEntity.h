#pragma once

#include "engine/entities/Entity.h"
#include "engine/scene/Behaviour.h"
#include "framework/Namespaces.h"

namespace Corvane::Tumbra2 {

/// What owns one physics entity.
class IConvertToEntity {
public:
    Entity entity;  ///< The null entity while there is none.

    virtual ~IConvertToEntity() = default;

    /// For the log.
    virtual std::string EntityName() const = 0;
    virtual void ConvertToEntity() = 0;
    /// The entity goes at the end of the step.
    virtual void DestroyEntity() = 0;
};

/// The base of terrain, water and fans: they are no items, and the loader converts them last, in that order.
class SceneryBody : public Behaviour, public IConvertToEntity {
public:
    enum class Kind { Terrain, Water, Fan };

    virtual Kind SceneryKind() const = 0;
    std::string EntityName() const override { return Object().name; }
};

}  // namespace Corvane::Tumbra2
