/*
 * Turns the text of the settings file into usable settings, and back. Read drops nulls, makes a
 * trial read to learn which values do not fit, puts defaults in their place in the JSON and then
 * reads it again for the result. Each section then has its values brought into range, or becomes
 * its default if the file lacks it. Parse goes the same way but throws if a value was unreadable.
 * The steps find values by member name, so the names in the Describe functions must agree with
 * those used here.
 */
#include "framework/settings/SettingsJson.h"

#include "engine/core/Log.h"
#include "engine/serial/JsonForm.h"
#include "engine/widgets/layout/Canvas.h"

#include <fmt/ranges.h>

#include <algorithm>
#include <cmath>
#include <span>

namespace Corvane::Tumbra2 {
namespace {

constexpr int FullVolume = 100;
// What the layout editor gives: its size slider goes from 50 % to 200 %, and its turn is kept within a whole turn
// either way. A centre lies on the screen.
constexpr float SmallestButton = 0.5f, LargestButton = 2;
constexpr int WholeTurn = 360;

/// In the file, null means the same as absent.
Json WithoutNulls(const Json& json)
{
    // Lists are returned as they are, with any nulls inside them.
    if (!json.IsObject())
        return json;
    Json::Object members;
    for (const auto& [key, value] : json.AsObject())
        if (!value.IsNull())
            members[key] = WithoutNulls(value);
    // An object that held only nulls stays as an empty one, so {"Graphics": {"Quality": null}}
    // still counts as having that section.
    return members;
}

/// Brings a value into its range, and says so. The mended value is written back with the next save.
void Clamp(int& value, int least, int most, std::string_view name)
{
    const int mended = std::clamp(value, least, most);
    if (mended != value)
        Log::Warning("The setting {} is {}, outside {} to {}, and becomes {}", name, value, least, most, mended);
    value = mended;
}

void Clamp(float& value, float least, float most, std::string_view name)
{
    // std::clamp must not be given NaN, so callers sort such values out first, as the layout's
    // Mend does.
    const float mended = std::clamp(value, least, most);
    if (mended != value)
        Log::Warning("The setting {} is {}, outside {} to {}, and becomes {}", name, value, least, most, mended);
    value = mended;
}

void ClampIndex(int& index, std::size_t count, std::string_view name)
{
    // The count must be at least 1, or the range would be upside down. Three choices allow 0 to 2.
    Clamp(index, 0, static_cast<int>(count) - 1, name);
}

void Mend(SettingsGraphic& graphics)
{
    ClampIndex(graphics.Quality, SettingsGraphic::RenderScales.size(), "Graphics.Quality");
    ClampIndex(graphics.SSModel, SettingsGraphic::UpscalingModels, "Graphics.SSModel");
    ClampIndex(graphics.FPSLimit, SettingsGraphic::FrameRates.size(), "Graphics.FPSLimit");
    ClampIndex(graphics.WeatherParticle, SettingsGraphic::WeatherLevels, "Graphics.WeatherParticle");
}

void Mend(ButtonMapButtonData& button, std::string_view name)
{
    Clamp(button.scale, SmallestButton, LargestButton, fmt::format("{}.scale", name));
    Clamp(button.position.x, 0, 1, fmt::format("{}.position.x", name));
    Clamp(button.position.y, 0, 1, fmt::format("{}.position.y", name));
    // Any number of whole turns looks the same.
    if (button.rotation < -WholeTurn || button.rotation > WholeTurn) {
        // The remainder keeps its sign: 450 becomes 90 and -400 becomes -40. Exactly 360 does not
        // get here and stays.
        const int mended = button.rotation % WholeTurn;
        Log::Warning("The setting {}.rotation is {}, more than a whole turn, and becomes {}", name, button.rotation,
                     mended);
        button.rotation = mended;
    }
}

void Mend(ButtonMap& layout, std::string_view name)
{
    const auto isUsable = [](const ButtonMapButtonData* button) {
        // One infinite or NaN term makes the whole sum so, which lets one test cover all three. A
        // button that is absent comes as null.
        return button && std::isfinite(button->scale + button->position.x + button->position.y);
    };
    const ButtonMap defaults = SettingsControl::GetDefaultButtonMap();
    // Walks a copy, because Remove changes the layout itself.
    for (const auto& [type, button] : ButtonMap(layout))
        if (!defaults.Contains(type))
            layout.Remove(type);
    for (const auto& [type, button] : defaults) {
        if (isUsable(layout.Find(type)))
            continue;
        // A button that is merely absent is added without a warning.
        if (layout.Contains(type))
            Log::Warning("The setting {}.{} has no size or place that can be shown, and goes back to its own", name,
                         EnumName(type));
        layout[type] = button;
    }
    // Comes last, when the unusable buttons have been replaced and the values to clamp are finite.
    for (auto& [type, button] : layout)
        Mend(button, fmt::format("{}.{}", name, EnumName(type)));
}

void Mend(SettingsControl& controls)
{
    ClampIndex(controls.PresetIndex, SettingsControl::Presets.size(), "Controls.PresetIndex");
    // A preset that is absent stays so; GetButtonMapByIndex fills it when it is first asked for.
    for (std::size_t index = 0; index < SettingsControl::Presets.size(); ++index)
        if (std::optional<ButtonMap>& layout = controls.*SettingsControl::Presets[index])
            Mend(*layout, fmt::format("Controls.ButtonMap{}", index + 1));
}

void Mend(SettingsAudio& audio)
{
    for (const auto& [volume, name] : {std::pair(&audio.Master, "Audios.Master"), std::pair(&audio.BGM, "Audios.BGM"),
                                       std::pair(&audio.SFX, "Audios.SFX"), std::pair(&audio.UI, "Audios.UI")})
        Clamp(*volume, 0, FullVolume, name);
}

/// What the values of a file go back to.
struct Defaults {
    // Written in the same style as the file is read, so a misfit's path leads to the matching
    // default in here.
    Json settings = ToJson(SettingsJson::GetDefault(), JsonStyle::Fields);
    Json layout = ToJson(SettingsControl::GetDefaultButtonMap(), JsonStyle::Fields);
};

const Json* Find(const Json& json, std::span<const std::string> path)
{
    const Json* found = &json;
    for (const std::string& key : path)
        if (found = found->Find(key); !found)
            return nullptr;
    return found;
}

/// A preset and what lies in it go back to the default layout.
const Json* DefaultAt(const Defaults& defaults, std::span<const std::string> path)
{
    // Controls.ButtonMap2.MoveLeft.scale is looked up as MoveLeft.scale in the default layout. The
    // path of a whole preset leaves nothing after the cut and so gives the whole layout.
    if (path.size() >= 2 && path[0] == "Controls" && path[1].starts_with("ButtonMap"))
        return Find(defaults.layout, path.subspan(2));
    return Find(defaults.settings, path);
}

/// Puts the default in place of a value that cannot be read, or leaves it out where there is none, and says so.
void Reset(Json& file, const Defaults& defaults, const JsonMisfit& misfit, std::string_view name)
{
    const Json* fallback = DefaultAt(defaults, misfit.path);
    const Json* written = Find(file, misfit.path);
    Log::Warning("The setting {} is {:.40}, which cannot be read ({}), and {}", name,
                 written ? written->Text() : "missing", misfit.problem,
                 fallback ? "goes back to " + fallback->Text() : std::string("is left out"));
    // An empty path means the file as a whole. Its default is the root of the default settings, so
    // the fallback is not null here.
    if (misfit.path.empty()) {
        file = *fallback;
        return;
    }
    Json* parent = &file;
    // Stops one key short of the end, at the object that holds the value, so that the value can be
    // replaced or removed there.
    for (const std::string& key : std::span(misfit.path).first(misfit.path.size() - 1))
        parent = &(*parent)[key];
    // Without a default the member is removed, so that the second read does not meet the
    // unreadable value again.
    if (fallback)
        (*parent)[misfit.path.back()] = *fallback;
    else
        parent->EditObject().Remove(misfit.path.back());
}

template <class Section>
void MendSection(Section& section, const Json* written)
{
    // Asks whether the file had the section, as the settings read from it look the same either
    // way. {"Graphics": {}} is mended, while a file without Graphics gets that section's defaults.
    if (written)
        Mend(section);
    else
        section = Section::GetDefault();
}

}  // namespace

ButtonMap& SettingsControl::GetButtonMapByIndex(int index)
{
    // A negative index turns into a huge one and lands here too. Without a first preset the caller
    // gets _unsavedLayout, which is reset to the default on each such call and is not among the
    // described members, so changes to it are not saved.
    if (static_cast<std::size_t>(index) >= Presets.size())
        return ButtonMap1 ? *ButtonMap1 : _unsavedLayout = GetDefaultButtonMap();
    std::optional<ButtonMap>& preset = this->*Presets[index];
    if (!preset)
        preset = GetDefaultButtonMap();
    return *preset;
}

ButtonMap SettingsControl::GetDefaultButtonMap()
{
    using enum TouchButtonType;
    // Three groups along the thumbs' height. Within a group the buttons keep their distance, in canvas units.
    constexpr float Height = 0.3f, LeftThumb = 0.15f, Middle = 0.5f, RightThumb = 0.85f;
    constexpr float SteeringReach = 140, CameraReach = 230;
    // The layout outlasts the window's shape: made for a tall or a very wide one, its buttons would later overlap.
    constexpr Vector2 LargestCanvas{2640, 1440};  // As wide as a phone of 22:9, as tall as a tablet of 4:3.

    // A distance becomes a fraction by dividing by the canvas: at a width of 2000, 140 units are
    // 0.07, which puts MoveLeft at 0.08 and MoveRight at 0.22. Capping the canvas keeps these
    // fractions from becoming too small.
    const Vector2 canvas = glm::min(Canvas::Size(), LargestCanvas);
    const auto at = [&](float group, float dx, float dy) {
        return ButtonMapButtonData{.scale = 1, .position = {group + dx / canvas.x, Height + dy / canvas.y}};
    };
    return {{MoveForward, at(RightThumb, 0, SteeringReach)},
            {MoveBack, at(RightThumb, 0, -SteeringReach)},
            {MoveLeft, at(LeftThumb, -SteeringReach, 0)},
            {MoveRight, at(LeftThumb, SteeringReach, 0)},
            {ClockwiseRotate, at(Middle, CameraReach, 0)},
            {AntiClockwiseRotate, at(Middle, -CameraReach, 0)},
            {Overlook, at(Middle, 0, 0)}};
}

SettingsJson SettingsJson::GetDefault()
{
    return {0, SettingsGraphic::GetDefault(), SettingsControl::GetDefault(), SettingsAudio::GetDefault()};
}

SettingsReading SettingsJson::Read(std::string_view text)
{
    const bool isBlank = text.find_first_not_of(" \t\r\n") == text.npos;
    Json json = isBlank ? Json() : WithoutNulls(Json::Parse(text));
    // Blank text, or a lone null, gives neither settings nor unread names, so Parse returns an
    // empty optional for it and does not throw.
    if (json.IsNull())
        return {};
    SettingsReading reading;
    SettingsJson trial;
    // Only the list of misfits is wanted; what was read into the trial is thrown away.
    const std::vector<JsonMisfit> misfits = ReadJsonLeniently(ViewOf(trial), json, JsonStyle::Fields);
    const Defaults defaults;
    for (const JsonMisfit& misfit : misfits) {
        std::string name = fmt::format("{}", fmt::join(misfit.path, "."));
        Reset(json, defaults, misfit, name.empty() ? "file" : name);
        reading.unread.push_back(std::move(name));
    }
    // Runs on the JSON as Reset has mended it, so it must come after the loop.
    auto settings = FromJson<SettingsJson>(json, JsonStyle::Fields);
    MendSection(settings.Graphics, json.Find("Graphics"));
    MendSection(settings.Controls, json.Find("Controls"));
    MendSection(settings.Audios, json.Find("Audios"));
    reading.settings = std::move(settings);
    return reading;
}

std::optional<SettingsJson> SettingsJson::Parse(std::string_view text)
{
    SettingsReading reading = Read(text);
    // Values that are merely out of range have been mended by now and do not count as unread.
    if (!reading.unread.empty())
        throw DataError("{} cannot be read", fmt::join(reading.unread, ", "));
    return std::move(reading.settings);
}

std::string SettingsJson::Text() const
{
    // Uses the same style as Read, so that the text can be read back.
    return ToJson(*this, JsonStyle::Fields).Text(Json::Layout::Indented);
}

void SettingsGraphic::Describe(Contract<SettingsGraphic>& contract)
{
    contract.Member("Quality", &SettingsGraphic::Quality)
        .Member("SSModel", &SettingsGraphic::SSModel)
        .Member("FPSLimit", &SettingsGraphic::FPSLimit)
        .Member("WeatherParticle", &SettingsGraphic::WeatherParticle);
}

void SettingsControl::Describe(Contract<SettingsControl>& contract)
{
    // DefaultAt knows the presets by the beginning "ButtonMap", so one named otherwise would not
    // fall back to the default layout.
    contract.Member("PresetIndex", &SettingsControl::PresetIndex)
        .Member("ButtonMap1", &SettingsControl::ButtonMap1)
        .Member("ButtonMap2", &SettingsControl::ButtonMap2)
        .Member("ButtonMap3", &SettingsControl::ButtonMap3)
        .Member("ButtonMap4", &SettingsControl::ButtonMap4)
        .Member("ButtonMap5", &SettingsControl::ButtonMap5);
}

void SettingsAudio::Describe(Contract<SettingsAudio>& contract)
{
    contract.Member("Master", &SettingsAudio::Master)
        .Member("BGM", &SettingsAudio::BGM)
        .Member("SFX", &SettingsAudio::SFX)
        .Member("UI", &SettingsAudio::UI);
}

void SettingsJson::Describe(Contract<SettingsJson>& contract)
{
    // Read looks up the three sections by these names. If one differed, its section would be taken
    // for absent and replaced by the default.
    contract.Member("Version", &SettingsJson::Version)
        .Member("Graphics", &SettingsJson::Graphics)
        .Member("Controls", &SettingsJson::Controls)
        .Member("Audios", &SettingsJson::Audios);
}

}  // namespace Corvane::Tumbra2
