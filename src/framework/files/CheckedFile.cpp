/*
 * Keeps damage to a stored file from being taken for good content, by comparing the size and
 * CRC-32 of its bytes with lines kept in a text file beside it. Reading builds the line that the
 * bytes would have and looks for it among those of the check. Writing first reads the old content,
 * since its state decides whether it may be replaced and whether its line is kept meanwhile. The
 * check is then replaced before the file and narrowed after it, and that order must stay.
 */
#include "framework/files/CheckedFile.h"

#include "engine/core/Log.h"
#include "engine/host/Host.h"
#include "engine/serial/bytes/Gzip.h"

#include <algorithm>
#include <optional>
#include <sstream>
#include <vector>

namespace Corvane::Tumbra2::CheckedFile {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t LargestCheck = 4096;
constexpr std::string_view SelfCheck = "check ";

PrivateStorage& Storage()
{
    return Host::Current().storage;
}

std::string LineOf(std::string_view bytes)
{
    // The nine bytes "123456789" give "9 cbf43926" and a newline. Lines are compared as text, so a
    // change to this format would make the existing checks fail.
    return fmt::format("{} {:08x}\n", bytes.size(), Gzip::Crc32(bytes));
}

std::string SelfCheckLine(std::string_view lines)
{
    return fmt::format("{}{:08x}\n", SelfCheck, Gzip::Crc32(lines));
}

std::string CheckText(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines)
        text += line;
    return text + SelfCheckLine(text);
}

fs::path CheckOf(const fs::path& file)
{
    // The ending is added to the whole name and replaces no extension: "a.dat" gets "a.dat.check".
    return file.string() + std::string(CheckEnding);
}

Contents Unreadable(const fs::path& file, const FileError& error)
{
    return {.state = Contents::State::Unreadable,
            .problem = error.what(),
            .error = error.Code(),
            .unreadName = file.filename().string()};
}

/// The lines of contents that the check lets pass; none when it is missing, or damaged itself. Throws `FileError` when
/// it cannot be read.
std::optional<std::vector<std::string>> ReadCheck(const fs::path& file)
{
    const fs::path check = CheckOf(file);
    std::optional<std::string> text;
    try {
        // A DataError here, as for a check above the size limit, counts as having no check, so the
        // file is still read, as Unchecked.
        text = Storage().Files().Read(check, LargestCheck);
    } catch (const DataError& error) {
        Log::Warning("The check {} is passed over: {}", check.string(), error.what());
        return std::nullopt;
    }
    if (!text)
        return std::nullopt;

    // Content lines hold only digits, hex letters and a space, so the last "check " starts the
    // closing line. The rest of the text must equal that line exactly, so a cut line or bytes
    // added after it are refused too.
    const std::size_t last = text->rfind(SelfCheck);
    if (last == std::string::npos || text->substr(last) != SelfCheckLine(std::string_view(*text).substr(0, last))) {
        Log::Warning("The check {} is damaged, and is passed over", check.string());
        return std::nullopt;
    }
    std::vector<std::string> lines;
    std::istringstream reader(text->substr(0, last));
    // getline drops the newline, which is put back so that the lines compare equal to those of
    // LineOf.
    for (std::string line; std::getline(reader, line);)
        lines.push_back(line + "\n");
    return lines;
}

}  // namespace

Contents Read(std::string_view path)
{
    const fs::path file = Storage().PathOf(path);
    Contents contents;
    try {
        std::optional<std::string> bytes = Storage().Files().Read(file, FileOperations::LargestFile);
        // The state is still Missing here. The check is not looked at, so one left without its
        // file does no harm.
        if (!bytes)
            return contents;
        contents.bytes = std::move(*bytes);
    } catch (const FileError& error) {
        return Unreadable(file, error);
    } catch (const DataError& error) {
        return {.state = Contents::State::Damaged, .problem = error.what()};
    }

    std::optional<std::vector<std::string>> lines;
    try {
        lines = ReadCheck(file);
    } catch (const FileError& error) {
        // The bytes are moved out first, because the next assignment replaces the whole struct.
        std::string bytes = std::move(contents.bytes);
        contents = Unreadable(CheckOf(file), error);
        contents.bytes = std::move(bytes);  // What could be read, though not checked.
        return contents;
    }
    // Either line of a check suffices, so old and new content both pass during a write. On a
    // mismatch the struct is replaced, and the wrong bytes are not handed to the caller.
    if (!lines)
        contents.state = Contents::State::Unchecked;
    else if (std::ranges::find(*lines, LineOf(contents.bytes)) != lines->end())
        contents.state = Contents::State::Held;
    else
        contents = {.state = Contents::State::Damaged, .problem = fmt::format("{} does not match its check", path)};
    return contents;
}

void Write(std::string_view path, std::string_view bytes, std::optional<fs::file_time_type> madeAt)
{
    const fs::path file = Storage().PathOf(path);
    const fs::path check = CheckOf(file);
    // The new content's line comes first; the narrowing at the end relies on that.
    std::vector<std::string> lines{LineOf(bytes)};
    const Contents old = Read(path);
    if (old.state == Contents::State::Unreadable)
        throw FileError(old.error,
                        fmt::format("{} is not written over while it cannot be read: {}", file.string(), old.problem));
    // Unchecked content gets a line too, or it would turn Damaged if the write stopped before the
    // file was replaced. Missing or damaged content has nothing worth letting through.
    if (old.state == Contents::State::Held || old.state == Contents::State::Unchecked)
        lines.push_back(LineOf(old.bytes));

    // With both lines in the check, a stop after this step leaves the old file matching the second
    // line, and a stop after the next leaves the new file matching the first. The other way round,
    // a new file beside an old check would read as Damaged.
    Storage().WriteAtomically(check, CheckText(lines));
    Storage().WriteAtomically(file, bytes);
    if (madeAt) {
        std::error_code error;
        fs::last_write_time(file, *madeAt, error);
        if (error)
            Log::Warning("{} tells the time of this write, not of its content: {}", file.string(), error.message());
    }
    // The new content is in place and passes already, so a failure to drop the old line is logged
    // and not thrown.
    if (lines.size() > 1) {
        try {
            Storage().WriteAtomically(check, CheckText({lines.front()}));
        } catch (const FileError& error) {
            Log::Warning("{} still lets the content before this one pass: {}", check.string(), error.what());
        }
    }
}

std::optional<fs::file_time_type> WrittenAt(std::string_view path)
{
    std::error_code error;
    const fs::file_time_type time = fs::last_write_time(Storage().PathOf(path), error);
    return error ? std::nullopt : std::optional(time);
}

std::string KeepAside(std::string_view path, std::string_view ending)
{
    const fs::path file = Storage().PathOf(path);
    // With the ending ".bad", "a.dat" becomes "a.dat.bad", then "a.dat.bad-2" if that is taken,
    // then "a.dat.bad-3".
    fs::path kept = file.string() + std::string(ending);
    for (int number = 2;; ++number) {
        std::error_code unreachable;
        // The link itself is looked at, so a link that leads nowhere still counts as taken. The
        // type is tested before the error code, because a name that is not found may set the code
        // as well.
        if (fs::symlink_status(kept, unreachable).type() == fs::file_type::not_found)
            break;
        // A name that cannot be looked at may be taken, and so may every later one: the file stays where it is.
        if (unreachable)
            throw FileError(unreachable, fmt::format("Cannot keep {} aside as {}: {}", file.string(),
                                                     kept.filename().string(), unreachable.message()));
        kept = fmt::format("{}{}-{}", file.string(), ending, number);
    }
    Storage().Files().Rename(file, kept);
    return kept.filename().string();
}

}  // namespace Corvane::Tumbra2::CheckedFile
