#pragma once

#include "framework/files/FileNotices.h"

namespace Corvane::Tumbra2 {

/// What the notice says to the player, in the selected language.
std::string FileNoticeText(const FileNotice& notice);

}  // namespace Corvane::Tumbra2
