/*
 * Moves progress between the save data and a line of text. `GetCodeWindow` asks for the code when
 * it opens and copies it on request. `SetCodeWindow` sends the typed text through
 * `ReplaceProgress`, which decodes it, builds a whole new record and only then hands that to
 * `UserDataManager`. A code refused at either of the first two steps therefore leaves the progress
 * as it was.
 */
#include "ui/settings/codes/CodeWindows.h"

#include "engine/host/Host.h"
#include "framework/userdata/UserDataConversion.h"
#include "framework/userdata/UserDataManager.h"
#include "ui/menu/levels/SelectLevelUI.h"
#include "ui/notices/FileNoticeTexts.h"

namespace Corvane::Tumbra2::Settings {

namespace {

/// The player's record with the code's progress in it; none when the code has too few levels.
std::optional<UserDataMobile> RecordFrom(const UserDataConversion& code, const UserDataManager& manager)
{
    // Keeps the indexing below in range. For ten levels a code with eight entries is refused,
    // while one with twelve passes and its last two are ignored.
    if (code.levelDatas.size() < manager.levelDatas.size()) {
        Log::Error("关卡数量错误");
        return std::nullopt;
    }
    // Starts from the player's own record to keep its other fields. The scores are emptied, so the
    // code replaces them and is not merged in.
    UserDataMobile record = manager.userData;
    record.createdTime = DateTime::Now();
    record.LevelScoreDatas = {};
    for (std::size_t index = 0; index < manager.levelDatas.size(); ++index) {
        if (!manager.levelDatas[index]->IsPlayable())  // Its guid may be another level's.
            continue;
        // The code knows levels by position and the record by guid. A skipped level still uses up
        // its place, and reordering `levelDatas` would give the entries to other levels.
        const auto& entry = code.levelDatas[index];
        LevelScoreData& score = record.LevelScoreDatas[manager.levelDatas[index]->guid];
        // Derived from the speed alone: at 0 the level counts as not cleared, whatever its score.
        score.isCleared = entry.highSpeed > 0;
        score.collectAllScores = entry.collectAllScores;
        score.clearWithoutDeath = entry.clearWithoutDeath;
        score.highScore = entry.highScore;
        score.highSpeed = entry.highSpeed;
    }
    return record;
}

/// What became of a code.
struct Outcome {
    bool isApplied = false;
    std::optional<WriteProblem> saveProblem;  ///< Applied, but not yet saved: it waits for the next chance.
};

Outcome ReplaceProgress(const std::string& text)
{
    const std::optional<UserDataConversion> code = UserDataConversion::FromShortString(text);
    if (!code)
        return {};
    Log::Info("{}", code->ToString());

    UserDataManager& manager = *UserDataManager::Instance();
    std::optional<UserDataMobile> record = RecordFrom(*code, manager);
    if (!record)
        return {};
    if (manager.ReplaceUserData(std::move(*record)))
        return {.isApplied = true};
    // The fallback makes sure that an unsaved outcome carries a problem; without one `Apply` would
    // report success.
    return {.isApplied = true, .saveProblem = manager.SaveProblem().value_or(WriteProblem::Failed)};
}

}  // namespace

void CodeWindow::ShowOutcome(std::optional<bool> hasWorked) const
{
    // An empty optional equals neither true nor false, so both labels are hidden.
    success->Object().SetActive(hasWorked == true);
    failed->Object().SetActive(hasWorked == false);
}

void CodeWindow::Describe(Contract<CodeWindow>& contract)
{
    contract.Member("success", &CodeWindow::success).Member("failed", &CodeWindow::failed);
}

void GetCodeWindow::OnCreate()
{
    // The text is read at the click, so it is the code now on show.
    copyBtn->onClick.Add(this, [this] { CopyToClipboard(codeShow->text); });
}

void GetCodeWindow::OnOpenWindow()
{
    codeShow->text = UserDataManager::Instance()->GetSaveDataCode();
    ShowOutcome(std::nullopt);
}

void GetCodeWindow::CopyToClipboard(const std::string& text) const
{
    try {
        Host::Current().SetClipboard(text);
        // Reached only if the clipboard call did not throw.
        ShowOutcome(true);
    } catch (const std::exception&) {
        ShowOutcome(false);
    }
}

void GetCodeWindow::Describe(Contract<GetCodeWindow>& contract)
{
    contract.Base<CodeWindow>()
        .Member("codeShow", &GetCodeWindow::codeShow)
        .Member("copyBtn", &GetCodeWindow::copyBtn)
        .Action("OnOpenWindow", &GetCodeWindow::OnOpenWindow);
}

void SetCodeWindow::OnCreate()
{
    // Remembers the authored key, because `Apply` overwrites it. Otherwise a bad code entered
    // after a failed save would show the reason for that save.
    _refusal = failed->key;
    pasteBtn->onClick.Add(this, &SetCodeWindow::Paste);
    applyBtn->onClick.Add(this, &SetCodeWindow::Apply);
}

void SetCodeWindow::OnOpenWindow()
{
    input->SetText("");
    ShowOutcome(std::nullopt);
}

void SetCodeWindow::Paste() const
{
    // Only fills the field; progress is untouched until `Apply`.
    input->SetText(Host::Current().Clipboard());
}

void SetCodeWindow::Apply() const
{
    const Outcome outcome = ReplaceProgress(input->Text());
    // Done even when saving failed, since the new progress is already in play.
    if (outcome.isApplied)
        SelectLevelUI::Instance()->needForceRefreshCard = true;
    // A code that could not be saved is told as any failed save is, with the reason.
    failed->key = outcome.saveProblem
                      ? LocalizedString{NotSavedEntry(FileNotice::Kind::ProgressNotSaved, *outcome.saveProblem)}
                      : _refusal;
    failed->text = failed->key.Text();
    // Success needs both steps. A refused code and an unsaved one both show `failed`, told apart
    // by the key chosen above.
    ShowOutcome(outcome.isApplied && !outcome.saveProblem);
}

void SetCodeWindow::Describe(Contract<SetCodeWindow>& contract)
{
    contract.Base<CodeWindow>()
        .Member("input", &SetCodeWindow::input)
        .Member("pasteBtn", &SetCodeWindow::pasteBtn)
        .Member("applyBtn", &SetCodeWindow::applyBtn)
        .Action("OnOpenWindow", &SetCodeWindow::OnOpenWindow);
}

}  // namespace Corvane::Tumbra2::Settings
