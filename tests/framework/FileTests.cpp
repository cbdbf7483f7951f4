/*
 * Checks that what the game saves can be read back, and that a failure leaves the files on disk as
 * they were. The Files tests work on a Device with a launched game: they save through the
 * framework and use File() to see the bytes that really reached the disk. The Cipher tests compare
 * with published results and then use a key from the environment, which is shared by the whole
 * process. Data is checked by a round trip through bytes.
 */
#include "framework/Device.h"
#include "framework/files/CheckedFile.h"
#include "framework/files/CorvEncryptor.h"
#include "framework/files/CorvSaveSystemXml.h"
#include "framework/settings/SettingsManager.h"
#include "framework/values/Data.h"
#include "support/Hex.h"
#include "support/SampleDocument.h"

#include <sys/stat.h>

namespace Corvane::Tumbra2 {
namespace {

using namespace Testing;
using namespace testing;
using namespace CorvSaveSystem;
using namespace CorvEncryptor;
using Sample::Document;

class Files : public Device {
protected:
    // An empty scene is enough: the tests need the log, the storage and running frames.
    Files() { Launch(""); }

    // Runs frames until the task is over, then takes its result. An error inside the task comes
    // out of Result(), which the checks for exceptions rely on. A task that does not end would
    // hang the test.
    template <class T>
    T Finish(Task<T> task)
    {
        while (task.IsRunning())
            game->RunFrames(1);
        return task.Result();
    }

    const Document document = Sample::MakeDocument();
};

TEST_F(Files, EachFormReadsBackItsOwnFile)
{
    Save(document, "a/plain");
    const std::string folder = (host->storage.Folder() / "a").string();
    SaveRecord(document, "a/packed");
    // The first save creates the folder and logs it. The second finds it there and logs just its
    // name.
    EXPECT_THAT(game->log.lines,
                ElementsAre("FolderFullName:" + folder, "CreateFolder:" + folder, "FolderFullName:" + folder));
    SaveXML(document, Sample::Known, "a/xml");
    // Given as a full path, while the load below uses the relative name for the same file.
    SaveText("text", folder + "/text", false);

    EXPECT_TRUE(RecordsEqual(Load<Document>("a/plain").value(), document));
    EXPECT_TRUE(RecordsEqual(LoadRecord<Document>("a/packed").value(), document));
    EXPECT_TRUE(RecordsEqual(LoadXML<Document>(Sample::Known, "a/xml").value(), document));
    EXPECT_TRUE(RecordsEqual(TempSaveAndLoadXML(document, Sample::Known), document));
    EXPECT_EQ(LoadText("a/text"), "text");
    // The text is stored behind a UTF-8 byte order mark, which LoadText leaves out of its result.
    EXPECT_EQ(File("a/text"), "\xEF\xBB\xBFtext");
    EXPECT_GE(GetLastWriteTime("a/text").year, 2024);
    // Needs xmllint on the machine. It returns 0 if the file is well-formed XML.
    EXPECT_EQ(std::system(fmt::format("xmllint --noout '{}/xml'", folder).c_str()), 0);

    // A missing file is an empty result, but a file in the wrong form is an error.
    EXPECT_FALSE(Load<Document>("missing"));
    EXPECT_THROW(Load<Document>("a/packed"), DataError);
    EXPECT_THROW(LoadRecord<Document>("a/plain"), DataError);
}

TEST_F(Files, AFailedSaveOrBackupLeavesTheOldFile)
{
    SaveOnlyBytes("old", "file");
    // The byte 0xff cannot occur in UTF-8, so encoding the document fails. The old content must
    // survive this in both the direct and the asynchronous form.
    EXPECT_THROW(Save(Document{"\xff"}, "file"), DataError);
    EXPECT_THROW(Finish(SaveRecordAsync(Document{"\xff"}, "file")), DataError);
    // A backup without a source is logged, not thrown, and does not touch its target.
    Backup("missing", "file");
    EXPECT_THAT(game->log.errors, Contains(HasSubstr("missing")));
    EXPECT_EQ(File("file"), "old");
}

TEST_F(Files, AFileThatCannotBeKeptAsideStaysWhereItIs)
{
    // A path just short enough to be opened, which every name with the ending would make too long to look at.
    constexpr std::size_t Longest = 4095;
    const std::string_view ending = ".damaged-20261230-021414";
    std::string path;
    // Folders of 200 characters and a slash, since a single name may not exceed 255. The loop
    // stops while there is still room for the file name.
    while (host.data.Path().string().size() + 1 + path.size() + 201 < Longest - ending.size())
        path += std::string(200, 'a') + "/";
    // Brings the full path to 4095 - 24 + 1 = 4072 characters, so that the ending of 24 makes
    // 4096, one too many. This name has at most 202 characters, 226 with the ending, so it is the
    // path that is too long and not the name.
    path += std::string(Longest - host.data.Path().string().size() - 1 - path.size() - ending.size() + 1, 'b');
    host.data.Write(path, "damaged");

    EXPECT_THROW(CheckedFile::KeepAside(path, ending), FileError);
    EXPECT_EQ(File(path), "damaged");
}

TEST_F(Files, APipeAtTheSettingsOrThePreferencesHoldsNoStartAndIsNotWrittenOver)
{
    const std::filesystem::path settings = host.data.Path() / "UserData/settings.json";
    std::filesystem::create_directories(settings.parent_path());
    // Opening a pipe to read normally waits for a writer, so a start that simply opened these
    // files would hang.
    ASSERT_EQ(mkfifo(settings.c_str(), 0644), 0);
    ASSERT_EQ(mkfifo((host.data.Path() / "preferences.json").c_str(), 0644), 0);
    // The running game has to end before its host is restarted; the pipes are then found by a
    // fresh launch.
    game.reset();
    host.Restart();
    Launch(R"({"behaviours": {"SettingsManager": {}}})");
    // The game starts on the default settings.
    EXPECT_TRUE(RecordsEqual(SettingsManager::Instance()->settingsJson, SettingsJson::GetDefault()));
    // Take hands out one notice at a time, and nothing once they are used up.
    std::vector<FileNotice> notices;
    while (std::optional<FileNotice> notice = FileNotices::Take())
        notices.push_back(*notice);
    EXPECT_THAT(notices, UnorderedElementsAre(FieldsAre(FileNotice::Kind::SettingsUnreadable, _, "",
                                                        ElementsAre("settings.json"), ReadProblem::NotAFile),
                                              FieldsAre(FileNotice::Kind::SettingsUnreadable, _, "",
                                                        ElementsAre("preferences.json"), ReadProblem::NotAFile)));
    // A changed preference, a pause and the end of the game are occasions to write. The pipes must
    // still be pipes after them.
    Host::Current().preferences.SetString("SelectedLocale", "ja");
    game->stage.NotifyPause(true);
    game.reset();
    EXPECT_TRUE(std::filesystem::is_fifo(settings)) << "a file that could not be read";
    EXPECT_TRUE(std::filesystem::is_fifo(host.data.Path() / "preferences.json"));
}

TEST_F(Files, WorkersGiveTheSameBytes)
{
    Finish(SaveRecordAsync(document, "packed"));
    // The asynchronous save must write exactly what the direct conversion gives.
    EXPECT_EQ(File("packed"), SaveAsCompressedBytes(document));
    EXPECT_THAT(game->log.lines.back(), StartsWith(fmt::format("Compressed:{}bytes To:{}bytes. CompressRate:",
                                                               SaveAsBytes(document).size(), File("packed")->size())));
    EXPECT_TRUE(RecordsEqual(Finish(LoadRecordAsync<Document>("packed")).value(), document));
    EXPECT_FALSE(Finish(LoadRecordAsync<Document>("missing")));
    // The packed form is not accepted by the plain reader, here as in the direct calls.
    EXPECT_THROW(Finish(LoadAsync<Document>("packed")), DataError);
}

// The digits may have gaps between blocks, as the vectors below do.
Bytes HexBytes(const char* digits)
{
    const std::string bytes = Hex(digits);
    return {bytes.begin(), bytes.end()};
}

TEST(Cipher, MatchesThePublishedVectors)
{
    // NIST SP 800-38A, F.2: the first two blocks in CBC mode.
    const Bytes vector = HexBytes("000102030405060708090a0b0c0d0e0f");
    const Bytes plain = HexBytes("6bc1bee22e409f96e93d7e117393172a ae2d8a571e03ac9c9eb76fac45af8e51");
    // The length of the key picks the variant of AES: 16, 24 and 32 bytes for 128, 192 and 256
    // bits.
    const std::pair<const char*, const char*> cases[] = {
        {"2b7e151628aed2a6abf7158809cf4f3c", "7649abac8119b246cee98e9b12e9197d 5086cb9b507219ee95db113a917678b2"},
        {"8e73b0f7da0e6452c810f32b809079e562f8ead2522c6b7b",
         "4f021db243bc633d7178183a9fa071e8 b4d9ada9ad7dedf4e5e738763f69145a"},
        {"603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4",
         "f58c4c04d6e5f1ba779eabfb5f7bfbd6 9cfc4e967edb808d679f777bc6702c7d"}};
    for (const auto& [key, expected] : cases) {
        Bytes ciphertext = EncryptKeyIV(plain, HexBytes(key), vector);
        // The 32 bytes fill two blocks exactly, and the padding then takes a whole third one.
        EXPECT_THAT(ciphertext, SizeIs(48));
        EXPECT_EQ(DecryptKeyIV(ciphertext, HexBytes(key), vector), plain);
        // The published results have no padding, so the third block is dropped before comparing.
        ciphertext.resize(32);
        EXPECT_EQ(ciphertext, HexBytes(expected));
        // The last byte now decrypts to 0x51, which is 81 and cannot be the length of a padding of
        // at most 16.
        EXPECT_THROW(DecryptKeyIV(ciphertext, HexBytes(key), vector), CipherError) << "no padding";
    }
}

TEST(Cipher, TakesItsDefaultKeyFromTheEnvironment)
{
    // Without the variable there is no key to fall back on, and the error names what is missing.
    unsetenv(KeyVariable);
    EXPECT_THAT([] { Encrypt("text"); }, ThrowsMessage<CipherError>(HasSubstr(KeyVariable)));

    // The first 16 bytes are the key, as the DecryptCustom call below shows by using just those.
    // The variable stays set for later tests in the same process.
    setenv(KeyVariable, "sixteen bytes ok, and the rest is not used", 1);
    // 17 bytes, one more than a block.
    const Bytes plain(17, 1), vector = GenerateIV();
    EXPECT_EQ(DecryptCustom(Encrypt(plain), "sixteen bytes ok"), plain);
    // Even empty input takes a block of padding, and the vector stored with it adds 16 bytes.
    EXPECT_THAT(Encrypt(Bytes()), SizeIs(32));
    // A new vector is drawn for each call, so equal texts give different results.
    EXPECT_NE(Encrypt(plain), Encrypt(plain));
    EXPECT_EQ(Decrypt(Encrypt("球")), "球");
    EXPECT_EQ(DecryptIV(EncryptIV("text", vector), vector), "text");
    EXPECT_EQ(DecryptInt(Encrypt(INT32_MIN)), INT32_MIN);
    EXPECT_EQ(DecryptDouble(Encrypt(0.1)), 0.1);
    // The low byte comes first, and the third byte is not used.
    EXPECT_EQ(DecryptUShort(Encrypt(Bytes{1, 2, 3})), 0x0201);

    // This decrypts well, but one byte is too few for a long, so the error concerns the data and
    // not the cipher.
    EXPECT_THROW(DecryptLong(Encrypt(true)), DataError);
    EXPECT_THROW(EncryptCustom(plain, "short"), CipherError);
    EXPECT_THROW(EncryptIV(plain, Bytes(15)), CipherError);
    // Too short for a vector, a vector with nothing after it, and a vector with an incomplete
    // block.
    for (const std::size_t size : {15, 16, 31})
        EXPECT_THROW(Decrypt(Bytes(size)), CipherError);
}

TEST(Data, KeepsATableForEachType)
{
    Data data;
    // The same key lives in the table of each type without conflict. Within one type the later
    // value replaces the earlier, so 2 is read back below.
    EXPECT_TRUE(data.Add("a", 1) && data.Add("a", 2) && data.Add("a", 1.5f) && data.Add("a", "text"));
    EXPECT_TRUE(data.Add("a", Data::Array<bool>{false, true}) && data.Add("a", std::vector{Vector3(1, 2, 3)}));
    // There is no table for this type, so adding is refused and reading finds nothing.
    EXPECT_FALSE(data.Add("a", std::int64_t{1}) || data.Get<std::int64_t>("a"));

    const auto copy = LoadByBytes<Data>(SaveAsBytes(data));
    EXPECT_EQ(copy.GetInt("a"), 2);
    EXPECT_EQ(copy.GetFloat("a"), 1.5f);
    EXPECT_EQ(copy.GetString("a"), "text");
    EXPECT_THAT(copy.GetBoolArray("a"), ElementsAre(false, true));
    EXPECT_THAT(copy.GetVector3Array("a"), ElementsAre(Vector3(1, 2, 3)));
    // No double was stored, and a float does not count as one. Keys differ by case.
    EXPECT_FALSE(copy.Exist<double>("a") || copy.Exist<int>("A"));
    // An array was stored under this key, but no single vector, so the zero value is returned.
    EXPECT_EQ(copy.GetVector3("a"), Vector3(0));
}

}  // namespace
}  // namespace Corvane::Tumbra2
