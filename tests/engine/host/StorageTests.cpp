#include "support/FailingFiles.h"
#include "support/LogCapture.h"
#include "support/TestHost.h"

#include <gtest/gtest.h>

namespace Corvane::Engine {
namespace {

using namespace Testing;

TEST(Storage, AWriteThatFailsAtAnyStepLeavesTheOldBytesAndSaysSo)
{
    for (int step = 0; step < 6; ++step) {
        TestHost host;
        const auto file = host->storage.PathOf("/Saves/one");
        host->storage.WriteAtomically(file, "old");
        FailingFiles::Install(host->storage, step);
        const bool succeeded = Guard("", [&] { host->storage.WriteAtomically(file, "the new bytes"); });

        EXPECT_EQ(FileOperations().Read(file), succeeded ? "the new bytes" : "old") << step;
        EXPECT_EQ(succeeded, step >= 4) << step;  // Folder, write, sync, rename.
        EXPECT_FALSE(std::filesystem::exists(file.string() + ".temp")) << step;
    }
}

TEST(Storage, PathsStayInside)
{
    TestHost host;
    EXPECT_EQ(host->storage.PathOf("/Log/log.txt"), host.data.Path() / "Log/log.txt");
    EXPECT_THROW(host->storage.PathOf("Log/../../secret"), FileError);
    EXPECT_EQ(host->storage.Files().Read(host->storage.PathOf("Nothing/here")), std::nullopt);
}

TEST(Preferences, OutliveTheRunAndADamagedFileGivesTheDefaults)
{
    LogCapture log;
    TestHost host;
    host->preferences.SetInt("Level", 7);
    host->preferences.SetFloat("Zoom", 0.1f);
    host->preferences.SetString("", "关\"卡");
    host.Restart();
    EXPECT_EQ(host->preferences.GetInt("Level", 1), 7);
    EXPECT_EQ(host->preferences.GetFloat("Zoom"), 0.1f);
    EXPECT_EQ(host->preferences.GetString(""), "关\"卡");
    EXPECT_EQ(host->preferences.GetString("Level", "none"), "none");
    EXPECT_TRUE(log.errors.empty());

    for (const char* damaged : {"{\"integ", "[]", R"({"integers": 3})"}) {
        host.data.Write("preferences.json", damaged);
        host.Restart();
        EXPECT_EQ(host->preferences.GetInt("Level", 1), 1);
        host->preferences.SetInt("Level", 2);
    }
    EXPECT_EQ(log.errors.size(), 3u);
}

TEST(LocalStore, RemembersTheLoginAndPassesTheCheckAFrameLater)
{
    TestHost host;
    EXPECT_FALSE(host->store->CurrentAccount().Result());
    const std::string unionId = host->store->LogIn({"public_profile"}).Result().unionId;
    host.Restart();
    EXPECT_EQ(host->store->CurrentAccount().Result().value().unionId, unionId);

    std::vector<int> codes;
    host->store->RegisterComplianceCallback([&](int code, const std::string&) { codes.push_back(code); });
    host->store->StartCompliance(unionId);
    EXPECT_TRUE(codes.empty());
    host->BeginFrame();
    host->BeginFrame();
    EXPECT_EQ(codes, std::vector{500});

    host->store->LogOut();
    host.Restart();
    EXPECT_FALSE(host->store->CurrentAccount().Result());
}

}  // namespace
}  // namespace Corvane::Engine
