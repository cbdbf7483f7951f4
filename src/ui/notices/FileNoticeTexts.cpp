/*
 * Turns a file notice into the text the player reads. FileNoticeText picks a string-table entry by
 * the notice's kind, where needed with a suffix for the reason from ReasonKey or ReadReasonKey,
 * and Fill puts file names and dates into its placeholders. The suffixes are parts of entry names,
 * so a new reason needs an entry for each kind of notice that can carry it.
 */
#include "ui/notices/FileNoticeTexts.h"

#include "engine/widgets/localization/Localization.h"
#include "framework/Namespaces.h"

namespace Corvane::Tumbra2 {
namespace {

/// Each language says the whole sentence in its own order, so a reason is never pieced into another sentence.
std::string_view ReasonKey(WriteProblem problem)
{
    switch (problem) {
    case WriteProblem::DiskFull: return "DiskFull";
    case WriteProblem::ReadOnly: return "ReadOnly";
    case WriteProblem::NotAFolder: return "NotAFolder";
    case WriteProblem::Failed: break;
    }
    // Failed ends here, and so would a value that has no case above.
    return "Failed";
}

std::string_view ReadReasonKey(ReadProblem problem)
{
    switch (problem) {
    case ReadProblem::NotAllowed: return "NotAllowed";
    case ReadProblem::NotAFile: return "NotAFile";
    case ReadProblem::Failed: break;
    }
    return "Failed";
}

// Replaces the first occurrence of each placeholder, in the order of the list. A placeholder that
// the translation leaves out is skipped, so an entry need not use every value.
std::string Fill(std::string_view entry, std::initializer_list<std::pair<std::string_view, std::string_view>> values)
{
    std::string text = Localization::Text(entry);
    for (const auto& [placeholder, value] : values)
        if (const std::size_t place = text.find(placeholder); place != std::string::npos)
            text.replace(place, placeholder.size(), value);
    return text;
}

// Gives an empty name when the notice has too few. The view points into the notice, which must
// outlive it.
std::string_view NameAt(const FileNotice& notice, std::size_t index)
{
    return index < notice.keptNames.size() ? std::string_view(notice.keptNames[index]) : std::string_view();
}

}  // namespace

// SettingsNotSaved with DiskFull gives "Files/SettingsDiskFull"; every kind but SettingsNotSaved
// gets the "Progress" prefix.
std::string NotSavedEntry(FileNotice::Kind kind, WriteProblem problem)
{
    return fmt::format("Files/{}{}", kind == FileNotice::Kind::SettingsNotSaved ? "Settings" : "Progress",
                       ReasonKey(problem));
}

std::string FileNoticeText(const FileNotice& notice)
{
    using Kind = FileNotice::Kind;
    switch (notice.kind) {
    case Kind::ProgressNotSaved:
    case Kind::SettingsNotSaved: return Localization::Text(NotSavedEntry(notice.kind, notice.problem));
    case Kind::SettingsReset: return Fill("Files/SettingsReset", {{"{name}", NameAt(notice, 0)}});
    case Kind::SettingsUnreadable: {
        // The reason is filled first as a sentence of its own, then set into the frame that joins
        // the two.
        const std::string why = Fill(fmt::format("Files/SettingsUnreadable{}", ReadReasonKey(notice.reading)),
                                     {{"{name}", NameAt(notice, 0)}});
        return Fill("Files/TwoSentences",
                    {{"{first}", why}, {"{second}", Localization::Text("Files/SettingsUnreadableWithout")}});
    }
    case Kind::ProgressFromBackup:
        return Fill("Files/FromBackup", {{"{date}", notice.backupDate}, {"{name}", NameAt(notice, 0)}});
    case Kind::ProgressStartedAfresh:
        // Without a backup there is one damaged file to keep.
        if (notice.keptNames.size() < 2)
            return Fill("Files/AfreshWithoutBackup", {{"{name}", NameAt(notice, 0)}});
        // The order of keptNames counts here: the first fills {name} and the second {backup}.
        return Fill("Files/Afresh", {{"{name}", NameAt(notice, 0)}, {"{backup}", NameAt(notice, 1)}});
    case Kind::ProgressMissing:
        // A kept name selects the text for a fresh start; with none, the text names the backup's
        // date.
        if (!notice.keptNames.empty())
            return Fill("Files/MissingAfresh", {{"{name}", NameAt(notice, 0)}});
        return Fill("Files/MissingFromBackup", {{"{date}", notice.backupDate}});
    // A backup date decides first. Only without one does the name count: a first name ending in
    // ".check" selects "Files/UnreadableAsItReads", and any other, or none,
    // "Files/UnreadableWithout".
    case Kind::ProgressUnreadable: {
        // Two sentences, each whole: why it could not be read, and what the game went on from. Where only a check
        // was refused, the file it checks was read, and play goes on from it.
        const std::string_view outcome = !notice.backupDate.empty()              ? "Files/UnreadableFromBackup"
                                         : NameAt(notice, 0).ends_with(".check") ? "Files/UnreadableAsItReads"
                                                                                 : "Files/UnreadableWithout";
        const std::string why =
            Fill(fmt::format("Files/Unreadable{}", ReadReasonKey(notice.reading)), {{"{name}", NameAt(notice, 0)}});
        // The inner Fill returns a temporary string, which lives until the outer call has copied
        // it into the result.
        return Fill("Files/TwoSentences",
                    {{"{first}", why}, {"{second}", Fill(outcome, {{"{date}", notice.backupDate}})}});
    }
    case Kind::BackupNotSaved: return Localization::Text(fmt::format("Files/Backup{}", ReasonKey(notice.problem)));
    }
    return {};
}

}  // namespace Corvane::Tumbra2
