#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/serial/shapes/VariantShape.h"
#include "framework/values/Values.h"
#include "physics/records/ItemComponentData.h"

namespace Corvane::Tumbra2 {

/// The value of a link's setting. It is authored as itself: 5 is an integer and 5.0 a float, three numbers are a
/// vector, and four are a colour.
struct LinkValue : std::variant<std::monostate, bool, int, float, std::string, Float3, ColorRGBA> {
    using variant::variant;

    /// Throws the null-reference error for no value.
    std::string ToString() const;
    static void Read(LinkValue& value, const Json& json, DocumentLinks* links);
};

using LinkSettings = OrderedMap<std::string, LinkValue>;

struct ItemLinkData : ItemComponentData {
    enum class ItemLinkSettingsType { None, VolcanoRock, JumpBox, CloudLayer, Light };

    std::string link;  ///< The path of a template, below the folder of the asset version.
    LinkSettings settings;

    void GetData(const SceneObject&, std::string linkPath) { link = std::move(linkPath); }
    static void Describe(Contract<ItemLinkData>& contract);
};

}  // namespace Corvane::Tumbra2

template <>
struct Corvane::Engine::ShapeFor<Corvane::Tumbra2::LinkValue> : VariantShapeFor<Tumbra2::LinkValue> {};
