#pragma once

#include "framework/files/FileNotices.h"

namespace Corvane::Tumbra2 {

/// What the notice says to the player, in the selected language.
std::string FileNoticeText(const FileNotice& notice);
/// The string-table entry that says why the progress, or the settings, could not be saved.
std::string NotSavedEntry(FileNotice::Kind kind, WriteProblem problem);

}  // namespace Corvane::Tumbra2
