/*
 * Describes a ball that a map defines and the settings record that holds the list of them. The
 * list is a member of SettingsCustomBall, which is the one with a settings kind; a single ball is
 * a plain SceneObjectComponent. CustomMapSceneSettings reads the list once the record is taken and
 * decides there which balls are accepted.
 */
#include "level/maps/settings/SettingsCustomBall.h"

namespace Corvane::Tumbra2 {

void CustomBallDetail::Describe(Contract<CustomBallDetail>& contract)
{
    // The keys of the translated names are the bare languages, such as English for
    // ballNameEnglish, while BallName is the name by which balls are registered and told apart.
    contract.Name("CustomBallDetail")
        .Base<SceneObjectComponent>()
        .Member("itemTemplate", &CustomBallDetail::itemTemplate, Key{"ItemTemplate"})
        .Member("ballName", &CustomBallDetail::ballName, Key{"BallName"})
        .Member("ballNameEnglish", &CustomBallDetail::ballNameEnglish, Key{"English"})
        .Member("ballNameSimplifiedChinese", &CustomBallDetail::ballNameSimplifiedChinese, Key{"SimplifiedChinese"})
        .Member("ballNameTraditionalChinese", &CustomBallDetail::ballNameTraditionalChinese, Key{"TraditionalChinese"})
        .Member("ballNameJapanese", &CustomBallDetail::ballNameJapanese, Key{"Japanese"})
        .Member("ballNameSpanish", &CustomBallDetail::ballNameSpanish, Key{"Spanish"})
        .Member("wetnessUI", &CustomBallDetail::wetnessUI, Key{"WetnessUI"})
        .Member("temperatureUI", &CustomBallDetail::temperatureUI, Key{"TemperatureUI"})
        .Member("scaleUI", &CustomBallDetail::scaleUI, Key{"ScaleUI"})
        .Member("powerUI", &CustomBallDetail::powerUI, Key{"PowerUI"});
    // CustomBallDetail has two bases, and Base above names just SceneObjectComponent.
    // DescribeNature takes the same contract and returns one that the remaining members are
    // chained to, which is why the chain is broken in two here.
    DescribeNature(contract)
        .Member("rollOnWood", &CustomBallDetail::rollOnWood, Key{"RollOnWood"})
        .Member("rollOnStone", &CustomBallDetail::rollOnStone, Key{"RollOnStone"})
        .Member("rollOnSteel", &CustomBallDetail::rollOnSteel, Key{"RollOnSteel"})
        .Member("switcherMaterial", &CustomBallDetail::switcherMaterial, Key{"SwitcherMaterial"})
        .Member("switcherGlowColor", &CustomBallDetail::switcherGlowColor, Key{"SwitcherGlowColor"})
        .Member("switcherGlowIntensity", &CustomBallDetail::switcherGlowIntensity, Key{"SwitcherGlowIntensity"})
        .Member("switcherLightColor", &CustomBallDetail::switcherLightColor, Key{"SwitcherLightColor"})
        .Member("switcherLightIntensity", &CustomBallDetail::switcherLightIntensity, Key{"SwitcherLightIntensity"});
}

void SettingsCustomBall::Describe(Contract<SettingsCustomBall>& contract)
{
    // The record's name is CustomBall and the key of its list is CustomBalls; the two differ by
    // one letter and are not interchangeable.
    contract.Name("CustomBall")
        .Base<SettingsComponent>()
        .Member("customBalls", &SettingsCustomBall::customBalls, Key{"CustomBalls"});
}

}  // namespace Corvane::Tumbra2
