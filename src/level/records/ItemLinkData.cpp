/*
 * Turns a link's setting into text, and reads one from JSON by letting the form of the JSON value
 * choose the alternative.
 */
#include "level/records/ItemLinkData.h"

#include "engine/serial/JsonForm.h"

namespace Corvane::Tumbra2 {

std::string LinkValue::ToString() const
{
    // The bool branch must come before the last one, since fmt would write "true" where "True" is
    // wanted. Types with their own ToString use it; an int such as 5 goes through fmt.
    const auto text = []<class T>(const T& value) -> std::string {
        if constexpr (std::same_as<T, std::monostate>)
            throw NullReferenceError();
        else if constexpr (std::same_as<T, bool>)
            return value ? "True" : "False";
        else if constexpr (requires { value.ToString(); })
            return value.ToString();
        else
            return fmt::format("{}", value);
    };
    return std::visit(text, static_cast<const variant&>(*this));
}

void LinkValue::Read(LinkValue& value, const Json& json, DocumentLinks*)
{
    // The integer test precedes the general number test, so that 5 is kept as an int and does not
    // become a float.
    if (json.IsNull())
        value = {};
    else if (json.IsBool())
        value = json.AsBool();
    else if (json.IsInteger())
        value = FromJson<int>(json);
    else if (json.IsNumber())
        value = json.AsFloat();
    else if (json.IsString())
        value = json.AsString();
    else if (json.AsArray().size() == 3)
        value = FromJson<Float3>(json);
    else
        value = FromJson<ColorRGBA>(json);
}

void ItemLinkData::Describe(Contract<ItemLinkData>& contract)
{
    contract.Name("ItemLink")
        .Base<ItemComponentData>()
        .Member("link", &ItemLinkData::link, Key{"Link"})
        .Member("settings", &ItemLinkData::settings, Key{"Settings"});
}

}  // namespace Corvane::Tumbra2
