/*
 * Reads and writes whole files as bytes, and replaces a file only when its new content is
 * complete.
 */
#include "bake/Files.h"

#include "engine/core/Errors.h"

#include <fstream>
#include <sstream>

namespace Corvane::Bake {

std::string ReadBytes(const std::filesystem::path& file)
{
    const std::ifstream stream(file, std::ios::binary);
    if (!stream)
        throw Engine::DataError("{} cannot be read", file.string());
    return (std::ostringstream() << stream.rdbuf()).str();
}

void WriteBytes(const std::filesystem::path& file, std::string_view bytes)
{
    std::filesystem::create_directories(file.parent_path());
    // The draft lies in the same folder, so the rename stays within one file system. A write that
    // fails throws before the old file is touched.
    const std::filesystem::path draft = file.string() + ".draft";
    if (!std::ofstream(draft, std::ios::binary).write(bytes.data(), bytes.size()).flush())
        throw Engine::Error("{} cannot be written", file.string());
    std::filesystem::rename(draft, file);
}

}  // namespace Corvane::Bake
