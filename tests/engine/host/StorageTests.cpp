/*
 * Checks that saved files survive failures, restarts and other programs' files in the same folder.
 * Most cases run a TestHost on its own data folder, put files or faults there, and often call
 * Restart to see what the next run makes of them. Results are mostly read through a fresh
 * FileOperations, which does not share the faults installed in the host's storage. Preferences and
 * the local store are tested on top of the same folder.
 */
#include "support/FailingFiles.h"
#include "support/LogCapture.h"
#include "support/TestHost.h"

#include <gmock/gmock.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>

#include <csignal>
#include <set>

namespace Corvane::Engine {
namespace {

using namespace Testing;
using namespace testing;

/// The names in a folder that end in ".temp".
std::vector<std::string> Temporaries(const std::filesystem::path& folder)
{
    std::vector<std::string> names;
    // Looks at the folder's direct entries and at the last suffix alone, so
    // "settings.json.99-7.temp" counts and "report.1-2.temp.txt" does not.
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().extension() == ".temp")
            names.push_back(entry.path().filename().string());
    return names;
}

TEST(Storage, AWriteThatFailsAtAnyStepLeavesTheOldBytesAndSaysSo)
{
    for (const bool failsClose : {false, true}) {
        for (int step = 0; step < 6; ++step) {
            TestHost host;
            const auto file = host->storage.PathOf("/Saves/one");
            host->storage.WriteAtomically(file, "old");
            // Installed after the old bytes are written, so that the first write succeeds. With -1
            // no numbered step fails and the close is the one fault.
            FailingFiles& files = FailingFiles::Install(host->storage, failsClose ? -1 : step);
            files.failsClose = failsClose;
            const bool succeeded = Guard("", [&] { host->storage.WriteAtomically(file, "the new bytes"); });

            // Folder, write, sync, rename, and the folder's sync, after which the new bytes are known to last.
            const bool isRenamed = !failsClose && step >= 4;
            EXPECT_EQ(FileOperations().Read(file), isRenamed ? "the new bytes" : "old") << step;
            // Step 5 is past the last operation, so nothing fails. At step 4 the new bytes are in
            // place but the folder's sync failed, so the write still has to report failure.
            EXPECT_EQ(succeeded, !failsClose && step >= 5) << step;
            EXPECT_THAT(Temporaries(file.parent_path()), IsEmpty()) << step;
        }
    }
}

TEST(Storage, OneGameAFolderAndItsLeftoversAreRemoved)
{
    TestHost host;
    const TemporaryFolder& data = host.data;
    data.Write("UserData/settings.json.temp", "killed");
    data.Write("UserData/settings.json.99-7.temp", "killed");
    data.Write("UserData/settings.json", "kept");
    // The folder belongs to the running host, so a second storage is refused, and it has to be
    // refused before any leftovers are cleared, as the next line checks.
    EXPECT_THROW(PrivateStorage second(data.Path()), FolderInUse);
    EXPECT_THAT(Temporaries(data.Path() / "UserData"), SizeIs(2)) << "the running game's are left alone";

    host.Restart();
    EXPECT_THAT(Temporaries(data.Path() / "UserData"), IsEmpty());
    EXPECT_EQ(FileOperations().Read(data.Path() / "UserData/settings.json"), "kept");
}

// Each of the player's names comes close to a leftover but differs in one way: no pair of numbers,
// another ending, a letter in place of a number, or a folder that is not cleaned. A looser match
// on names or a search through all folders would delete them.
TEST(Storage, OnlyTheGamesOwnLeftoversAreRemovedFromAFolderThePlayerShares)
{
    // A data folder given by the player may hold their own files, and folders of them, and damaged files kept aside.
    const std::string_view others[] = {
        "notes.temp",
        "UserData/draft.temp",
        "UserData/report.1-2.temp.txt",
        "UserData/scores.x-2.temp",
        "Projects/thesis/chapter.12-3.temp",
        "UserData/userdata.data.damaged-20261230-021414/userdata.data.7-1.temp",
    };
    const std::string theirs = "the player's";
    TestHost host;
    for (const std::string_view name : others)
        host.data.Write(name, theirs);
    host.data.Write("UserData/settings.json", "kept");
    // Three forms that have to go: a plain ".temp" after a settings file, and names with a pair of
    // numbers in the top folder and in Screenshots.
    host.data.Write("UserData/settings.json.temp", "killed");
    host.data.Write("preferences.json.4711-0.temp", "killed");
    host.data.Write("Screenshots/[1280x720]20261230021414.png.4711-3.temp", "killed");

    host.Restart();
    for (const std::string_view name : others)
        EXPECT_EQ(FileOperations().Read(host.data.Path() / name), theirs) << name;
    for (const std::string_view name : {"UserData/settings.json.temp", "preferences.json.4711-0.temp",
                                        "Screenshots/[1280x720]20261230021414.png.4711-3.temp"})
        EXPECT_FALSE(std::filesystem::exists(host.data.Path() / name)) << name;
}

TEST(Storage, AWatcherNeverSeesAFileEmptyOrPartialWhileTwoProcessesWriteIt)
{
    const TemporaryFolder shared;
    const auto file = shared.Path() / "UserData/settings.json";
    const std::string contents[] = {std::string(3000, 'a'), std::string(5000, 'b')};
    FileOperations().CreateFolders(file.parent_path());
    // Written before the writers start, so the first read already finds a whole file. The two
    // contents differ in letter and length, so a mixed or cut one matches neither.
    FileOperations().Write(file, contents[0]);

    // Each process is a game of its own, which writes into the same folder.
    const TemporaryFolder own[2];
    std::vector<pid_t> writers;
    for (int index = 0; index < 2; ++index) {
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) {
            try {
                // A storage claims its folder for one game, so each process opens its own and just
                // the written file is shared.
                const PrivateStorage storage(own[index].Path());
                for (;;)
                    storage.WriteAtomically(file, contents[index]);
            } catch (const std::exception& error) {
                fmt::print(stderr, "{}\n", error.what());
            }
            // Reached when the storage throws, as the loop above has no end. Leaving through _exit
            // keeps the child from running the parent's remaining tests and destructors.
            _exit(1);
        }
        writers.push_back(writer);
    }

    std::set<std::string> seen;
    int reads = 0;
    for (; reads < 5000; ++reads) {
        const std::optional<std::string> read = FileOperations().Read(file);
        ASSERT_TRUE(read == contents[0] || read == contents[1])
            << "read " << reads << ": " << read.value_or("none").size();
        seen.insert(*read);
    }
    for (const pid_t writer : writers) {
        int status = 0;
        // With WNOHANG, 0 means that the child is still running; a writer that had failed would
        // give its process id. The second waitpid collects the child after the kill.
        EXPECT_EQ(waitpid(writer, &status, WNOHANG), 0) << "it still writes";
        kill(writer, SIGKILL);
        waitpid(writer, &status, 0);
    }
    EXPECT_THAT(seen, SizeIs(2)) << "both wrote while it read";
}

TEST(Storage, AFileLargerThanAnyTheGameWritesIsNotRead)
{
    TestHost host;
    const auto file = host->storage.PathOf("huge");
    host->storage.WriteAtomically(file, std::string(FileOperations::LargestFile + 1, 'x'));
    EXPECT_THROW(FileOperations().Read(file, FileOperations::LargestFile), DataError);
    // A limit equal to the size is still allowed; one byte less, as above, is refused.
    EXPECT_EQ(FileOperations().Read(file, FileOperations::LargestFile + 1)->size(), FileOperations::LargestFile + 1);

    // A file whose size the file system does not tell, as a device that a save's name leads to, has no end.
    const std::filesystem::path untold = "/proc/self/status";
    ASSERT_EQ(std::filesystem::file_size(untold), 0);
    // The reported size of 0 would pass a check made beforehand, so the limit has to be applied to
    // the bytes as they are read.
    EXPECT_THROW(FileOperations().Read(untold, 100), DataError);
}

TEST(Storage, WhatIsNoPlainFileIsRefusedAndNeverWaitedOn)
{
    LogCapture log;
    TestHost host;
    const std::filesystem::path folder = host.data.Path();
    // Opening a pipe to read normally waits for a writer, and none comes here, so a read without a
    // check of the kind would hang the test.
    ASSERT_EQ(mkfifo((folder / "pipe").c_str(), 0644), 0);
    ASSERT_EQ(mkfifo((folder / "preferences.json").c_str(), 0644), 0);
    std::filesystem::create_symlink("/dev/zero", folder / "device");
    std::filesystem::create_directories(folder / "folder");
    const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{.sun_family = AF_UNIX};
    const std::string socketPath = (folder / "socket").string();
    // The path must leave room for a closing zero in the fixed array, which the initialisation has
    // already filled with zeros.
    ASSERT_LT(socketPath.size(), sizeof address.sun_path);
    std::ranges::copy(socketPath, address.sun_path);
    ASSERT_EQ(bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);

    for (const char* name : {"pipe", "preferences.json", "device", "folder", "socket"}) {
        // The device is reached through a link and yields bytes without end, so the check has to
        // look at what the link leads to.
        EXPECT_THROW(FileOperations().Read(folder / name, FileOperations::LargestFile), FileError) << name;
        EXPECT_THROW(FileOperations().Write(folder / name, "bytes"), FileError) << name;
        EXPECT_THROW(FileOperations().Append(folder / name, "bytes"), FileError) << name;
    }
    host.Restart();  // Reads the preferences.
    EXPECT_EQ(host->preferences.GetInt("Level", 1), 1);
    EXPECT_THAT(log.errors, Contains(HasSubstr("not a plain file")));
    close(socket);
}

TEST(Storage, PathsStayInside)
{
    TestHost host;
    EXPECT_EQ(host->storage.PathOf("/Log/log.txt"), host.data.Path() / "Log/log.txt");
    // The first ".." only leaves Log; the second would climb out of the data folder. A leading
    // slash, as above, still means the data folder.
    EXPECT_THROW(host->storage.PathOf("Log/../../secret"), FileError);
    // A missing file is an empty result and not an error, which sets it apart from one that cannot
    // be read.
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
    // "Level" was stored as an integer, so asking for it as a string gives the fallback.
    EXPECT_EQ(host->preferences.GetString("Level", "none"), "none");
    EXPECT_TRUE(log.errors.empty());

    // Valid JSON that is over the limit through trailing spaces alone. Were it read all the same,
    // Level would be 2 and not the default 1.
    const std::string tooLarge = R"({"integers": {"Level": 2}})" + std::string(FileOperations::LargestFile, ' ');
    for (const std::string& damaged :
         {std::string("{\"integ"), std::string("[]"), std::string(R"({"integers": 3})"), tooLarge}) {
        host.data.Write("preferences.json", damaged);
        host.Restart();
        EXPECT_EQ(host->preferences.GetInt("Level", 1), 1);
        // Setting a value must still work after a damaged file. The next round overwrites the
        // result, so each round starts from damage and adds one error to the four.
        host->preferences.SetInt("Level", 2);
    }
    EXPECT_EQ(log.errors.size(), 4u);
}

TEST(Preferences, AFileThatCannotBeReadIsNotWrittenOverAndJoinsWhatWasSetOnceItReads)
{
    LogCapture log;
    TestHost host;
    const std::filesystem::path file = host.data.Path() / "preferences.json";
    ASSERT_EQ(mkfifo(file.c_str(), 0644), 0);
    host.Restart();
    EXPECT_TRUE(host->preferences.ReadFailure());
    host->preferences.SetString("Locale", "ja");
    // Writing now would replace contents that could not be read, so the new value is kept in
    // memory and marked as pending.
    EXPECT_TRUE(std::filesystem::is_fifo(file)) << "what it holds is not known";
    EXPECT_TRUE(host->preferences.IsPending());
    EXPECT_EQ(host->preferences.GetString("Locale"), "ja");

    std::filesystem::remove(file);
    host.data.Write("preferences.json", R"({"strings": {"Account": "kept", "Locale": "en"}})");
    // Reads the file again before writing and joins the two: Account comes from the file, while
    // Locale, "en" there, takes the "ja" set in this run.
    host->preferences.WritePending();
    EXPECT_FALSE(host->preferences.IsPending());
    EXPECT_FALSE(host->preferences.ReadFailure());
    host.Restart();
    EXPECT_EQ(host->preferences.GetString("Account"), "kept");
    EXPECT_EQ(host->preferences.GetString("Locale"), "ja") << "set since the start";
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
    // The code must not arrive from within StartCompliance, so a caller can finish its own work
    // first. The second BeginFrame shows that it comes once.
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
