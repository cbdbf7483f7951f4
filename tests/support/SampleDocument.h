/*
 * Defines a small tree of types for serialization tests, and a filled-in example. The records
 * describe their members to a contract; Document holds components through base pointers, variant
 * settings and nested documents of its own type. Known lists the derived shape that a Component
 * pointer may turn out to hold.
 */
#pragma once

#include "engine/serial/shapes/VariantShape.h"

/// A small document with something of everything that the stored forms must carry.
namespace Corvane::Testing::Sample {

using namespace Engine;

enum class Slot { Body, Lamp };

inline void Describe(EnumContract<Slot>& contract)
{
    contract.Name("Slot").Values({"Body", "Lamp"});
}

struct Setting : std::variant<std::monostate, int, float, std::string, Vector2> {
    using variant::variant;

    static void Read(Setting&, const Json&, DocumentLinks*) {}
};

}  // namespace Corvane::Testing::Sample

// An explicit specialization must precede the first use that would instantiate it, so it stands
// before Document, which holds a list of Setting.
template <>
struct Corvane::Engine::ShapeFor<Corvane::Testing::Sample::Setting> : VariantShapeFor<Testing::Sample::Setting> {};

namespace Corvane::Testing::Sample {

struct Component {
    bool visible = true;
    ExtensionData extension;

    virtual ~Component() = default;

    static void Describe(Contract<Component>& contract)
    {
        contract.Name("Component")
            .Member("visible", &Component::visible, Key{"Visible"})
            .Extension(&Component::extension);
    }
};

struct Lamp : Component {
    int version = 0;
    float power = 0;
    double angle = 0;
    int warmth = 0;  ///< Has no key.

    static void Describe(Contract<Lamp>& contract)
    {
        // Angle is described before power although the fields stand the other way round, and
        // version is stored under another name.
        contract.Name("Lamp")
            .Base<Component>()
            .Member("version", &Lamp::version, Key{"Edition", 1})
            .Member("angle", &Lamp::angle, Key{"angle"})
            .Member("power", &Lamp::power, Key{"Power"})
            .Member("warmth", &Lamp::warmth);
    }
};

struct Document {
    std::string title;
    std::vector<std::uint8_t> bytes;
    std::vector<std::uint64_t> ids;
    OrderedMap<Slot, std::shared_ptr<Component>> components;
    std::vector<Setting> settings;
    std::vector<std::shared_ptr<Document>> inner;

    static void Describe(Contract<Document>& contract)
    {
        contract.Name("Document")
            .Member("title", &Document::title, Key{"Title"})
            .Member("bytes", &Document::bytes, Key{"Bytes"})
            .Member("ids", &Document::ids, Key{"Ids"})
            .Member("components", &Document::components, Key{"Components"})
            .Member("settings", &Document::settings, Key{"Settings"})
            .Member("inner", &Document::inner, Key{"Inner"});
    }
};

inline const std::array Known{&RecordShapeOf<Lamp>()};

// UINT64_MAX exceeds both a signed 64-bit integer and a double's exact range, 0.1f is not exact in
// binary, and JSON has no number for -INFINITY. Lamp comes before Body, against the enum's order,
// and Body is null. 5 and 5.0f differ in type alone, and Setting() holds the empty alternative.
inline Document MakeDocument()
{
    const auto lamp = std::make_shared<Lamp>();
    lamp->version = 3;
    lamp->power = 0.1f;
    lamp->angle = -INFINITY;
    return {"a<b 球🎱",
            {0, 255, 16},
            {UINT64_MAX},
            {{Slot::Lamp, lamp}, {Slot::Body, nullptr}},
            {5, 5.0f, std::string(" "), Vector2(1, 2), Setting()}};
}

}  // namespace Corvane::Testing::Sample
