#pragma once

#include "framework/Namespaces.h"

#include <string>
#include <string_view>

/// A file of the private storage with a check beside it, by which damage is noticed. The file itself keeps its own
/// layout, so that whatever else reads it goes on working.
///
/// The check is a text file of the same name followed by `CheckEnding`: a line "<size> <CRC-32 in hex>" for each
/// content that the file may hold, and last a line "check <CRC-32 of the lines before>". While a write is under way it
/// holds the old content's line and the new one's, so that a write cut off at any point leaves a file that passes.
namespace Corvane::Tumbra2::CheckedFile {

constexpr std::string_view CheckEnding = ".check";

struct Contents {
    enum class State {
        Missing,    ///< No such file.
        Unchecked,  ///< Written before files had checks, or its check is itself damaged: as sound as it reads.
        Held,       ///< The check holds.
        Damaged,    ///< The check fails, or the file is too large or cannot be read; `problem` says which.
    };

    State state = State::Missing;
    std::string bytes;
    std::string problem;
};

/// A path below the private storage.
Contents Read(std::string_view path);
/// Replaces the file and its check. Throws `FileError`, and leaves the old content then, which still passes.
void Write(std::string_view path, std::string_view bytes);
/// Renames the file beside itself to `path` followed by `ending`, or by `ending` and "-2", "-3" and so on where that is
/// taken, so that nothing is lost. Answers the name that it now has. Throws `FileError`.
std::string KeepAside(std::string_view path, std::string_view ending);

}  // namespace Corvane::Tumbra2::CheckedFile
