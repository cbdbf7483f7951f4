#include "framework/userdata/UserDataConversion.h"
#include "framework/userdata/UserDataManager.h"
#include "play/menu/Menu.h"
#include "support/FailingFiles.h"

namespace Corvane::Tumbra2 {
namespace {

class SaveCode : public Menu {
protected:
    static UserDataManager& Progress() { return *UserDataManager::Instance(); }

    /// Whether the open window reports success.
    bool PasteAndApply(const std::string& code)
    {
        Host::Current().SetClipboard(code);
        Tap({"Paste", "Apply"});
        EXPECT_NE(Shows("Success"), Shows("Failed"));
        return Shows("Success");
    }
};

TEST_F(SaveCode, CarriesTheProgressToAnotherDevice)
{
    LogIn();
    Progress().SetScore(1, 1234, 6543, true, false);
    Tap({"Settings", "CodeTab", "GetCode", "Copy"});
    const std::string code = Host::Current().Clipboard();
    driver.reset();
    std::filesystem::remove_all(data.Path());

    LogIn();
    Tap({"Play", "Back", "Settings", "CodeTab", "SetCode"});
    EXPECT_TRUE(PasteAndApply(code));
    Tap({"Close", "Back", "Play"});
    Do("until visible Level2");
    EXPECT_EQ(TextOf("HighScore"), "HS 1234");
    EXPECT_EQ(TextOf("SpeedRecord"), "SR 01:05.43");
    EXPECT_FALSE(FindShownWidget("Level2")->object->FindChild("Cover/Locked")->IsActive());

    Restart();
    EXPECT_EQ(Progress().GetSaveDataCode(), code);
}

TEST_F(SaveCode, ChangesNothingWhenItIsBadOrCannotBeSaved)
{
    LogIn();
    const std::string blank = Progress().GetSaveDataCode();
    UserDataConversion tooShort = UserDataConversion::FromShortString(blank).value();
    tooShort.levelDatas.pop_back();
    // No play gives these: a score below 0 that is not the mark of no record, or a day or more on the clock.
    UserDataConversion negative = UserDataConversion::FromShortString(blank).value();
    negative.levelDatas[0] = {-2, 6543, false, false};
    UserDataConversion tooLong = negative;
    tooLong.levelDatas[0] = {100, 24 * 3600 * 100, false, false};
    Progress().SetScore(1, 1234, 6543, true, false);
    Progress().userData.createdTime.year = 2024;
    const UserDataMobile before = Progress().userData;

    Tap({"Settings", "CodeTab", "SetCode"});
    for (const std::string& code :
         {std::string(), blank.substr(0, blank.size() / 2), std::string(1 << 20, 'A'), std::string("<b>不是</b>\xff"),
          tooShort.ToShortString(), negative.ToShortString(), tooLong.ToShortString()}) {
        EXPECT_FALSE(PasteAndApply(code)) << code.substr(0, 40);
        EXPECT_TRUE(RecordsEqual(Progress().userData, before));
    }
    EXPECT_EQ(std::exchange(log.errors, {}), std::vector<std::string>{"关卡数量错误"});
    negative.levelDatas[0] = {0, 24 * 3600 * 100 - 1, false, false};
    EXPECT_TRUE(UserDataConversion::FromShortString(negative.ToShortString())) << "the longest time the clock shows";

    Testing::FailingFiles::Install(Host::Current().storage, 0).staysBroken = true;
    EXPECT_FALSE(PasteAndApply(blank));
    EXPECT_TRUE(RecordsEqual(Progress().userData, before));
    Host::Current().storage.SetFiles(std::make_unique<FileOperations>());
    log.errors.clear();
}

}  // namespace
}  // namespace Corvane::Tumbra2
