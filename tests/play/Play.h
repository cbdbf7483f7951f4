#pragma once

#include "drive/Driver.h"
#include "framework/files/FileNotices.h"
#include "support/Folders.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

namespace Corvane::Tumbra2 {

/// Plays the real game through the driver's commands. The test fails if an error is left in `log.errors`.
class Play : public testing::Test {
protected:
    Testing::LogCapture log;
    Testing::TemporaryFolder data;     ///< The private storage.
    Testing::TemporaryFolder content;  ///< Searched before the shipped content.
    std::optional<Drive::Driver> driver;

    /// Without a picture unless the options ask for one. A second launch finds the files of the first.
    void Launch(GameOptions options = {}, int framesPerSecond = 60)
    {
        while (FileNotices::Take()) {  // An earlier game's notices are not this one's.
        }
        options.host.dataFolder = data.Path();
        options.content.push_back(content.Path());
        driver.emplace(options, framesPerSecond);
    }

    /// Runs commands, one a line, and gives the last answer. One that fails ends the test.
    Json Do(std::string_view commands)
    {
        Json answer;
        std::istringstream lines{std::string(commands)};
        for (std::string line; std::getline(lines, line);) {
            if (Drive::Arguments(line).IsEmpty())
                continue;
            answer = Require(driver).Execute(line);
            if (!answer.At("ok").AsBool())
                throw Error("{}: {}", line, answer.At("error").AsString());
        }
        return answer;
    }

    /// One member of the answer to "state".
    Json State(std::string_view member) { return Do("state").At(member); }

    void TearDown() override
    {
        driver.reset();
        EXPECT_EQ(log.errors, std::vector<std::string>());
    }
};

}  // namespace Corvane::Tumbra2
