/*
 * Reads the input as settings and, when there are any, checks their values and that their own text
 * parses again.
 */
#include "framework/settings/SettingsJson.h"
#include "fuzz/Fuzz.h"
#include "support/TestHost.h"

void Corvane::Testing::Fuzz(std::string_view input)
{
    using namespace Tumbra2;
    // Static, so the first input sets it up and later ones share it.
    static const TestHost host;
    std::optional<SettingsJson> settings = SettingsJson::Read(input).settings;
    if (!settings)
        return;
    WithoutError([&] {
        At(SettingsGraphic::FrameRates, settings->Graphics.FPSLimit);
        At(SettingsGraphic::RenderScales, settings->Graphics.Quality);
        Insist(settings->Controls.GetCurrentButtonMap().size() == SettingsControl::GetDefaultButtonMap().size());
        Insist(SettingsJson::Parse(settings->Text()).has_value());
    });
}
