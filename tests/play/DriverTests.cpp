#include "play/Play.h"

#include <gmock/gmock.h>

namespace Corvane::Tumbra2 {
namespace {

/// Pumps the input as the settings manager would, and notes what reaches it.
struct Witness final : Behaviour {
    std::vector<std::string> seen;

    void OnApplicationPause(bool paused) override { seen.push_back(paused ? "paused" : "resumed"); }

    void Update() override
    {
        InputDevices& input = Host::Current().input;
        input.Pump();
        if (input.State(KeyCode::Escape).wasPressed)
            seen.push_back("escape");
    }
};

struct Driving : Play {
    void SetUp() override
    {
        content.Write("Scenes/Empty.json", R"({"objects": [{"name": "Thing"}]})");
        Launch({.firstScene = "Empty"}, 25);
    }
};

TEST_F(Driving, FramesKeysAndThePauseReachTheGame)
{
    const Witness& witness = Scenes::FindObject("Thing")->Add<Witness>();
    Do("until scene Empty\n frames 50");
    EXPECT_EQ(State("tick").AsInteger(), 200);
    EXPECT_EQ(State("scenes").Text(), R"(["Empty"])");

    Do("key escape\n background\n foreground\n key Escape");
    EXPECT_THAT(witness.seen, testing::ElementsAre("escape", "paused", "resumed", "escape"));
}

TEST_F(Driving, AMistakenCommandIsAnsweredAndTheGameGoesOn)
{
    const std::pair<const char*, const char*> cases[] = {
        {"dance", "'dance' is not one of"}, {"frames", "missing"},       {"frames -1", "whole number"},
        {"frames 1 2", "not expected"},     {"key Any", "no key 'Any'"}, {"until scene Never", "120 s"},
        {"listen 1 mix.wav", "--listen"}};
    for (const auto& [line, message] : cases) {
        const Json answer = driver->Execute(line);
        EXPECT_FALSE(answer.At("ok").AsBool()) << line;
        EXPECT_THAT(answer.At("error").AsString(), testing::HasSubstr(message));
    }
    EXPECT_NO_THROW(Do("frames 1"));
}

}  // namespace
}  // namespace Corvane::Tumbra2
