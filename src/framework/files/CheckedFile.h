#pragma once

#include "framework/Namespaces.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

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
        Missing,     ///< No such file.
        Unchecked,   ///< Written before files had checks, or its check is itself damaged: as sound as it reads.
        Held,        ///< The check holds.
        Damaged,     ///< Its bytes were read, and are wrong: the check fails, or the file is too large.
        Unreadable,  ///< The system would not give the file or its check, which says nothing of what they hold.
    };

    State state = State::Missing;
    std::string bytes;
    std::string problem;     ///< Why it is damaged or unreadable.
    std::error_code error;   ///< The system's answer, when unreadable.
    std::string unreadName;  ///< The file name, of the file or its check, that could not be read.
};

/// A path below the private storage.
Contents Read(std::string_view path);
/// Replaces the file and its check. Throws `FileError`, and leaves the old content then, which still passes. A file
/// or check that cannot be read is not written over: what it holds is not known. `madeAt`, when given, becomes the
/// file's last write, so that a copy tells when its content was made.
void Write(std::string_view path, std::string_view bytes,
           std::optional<std::filesystem::file_time_type> madeAt = std::nullopt);
/// The file's last write; none when it cannot be told.
std::optional<std::filesystem::file_time_type> WrittenAt(std::string_view path);
/// Renames the file beside itself to `path` followed by `ending`, or by `ending` and "-2", "-3" and so on where that is
/// taken, so that nothing is lost. Answers the name that it now has. Throws `FileError`.
std::string KeepAside(std::string_view path, std::string_view ending);

}  // namespace Corvane::Tumbra2::CheckedFile
