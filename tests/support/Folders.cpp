/*
 * Finds the source and build folders from paths fixed at compile time, and gives each test a
 * folder of its own under the system's temporary one.
 */
#include "support/Folders.h"

#include "engine/core/Random.h"

#include <fstream>

namespace Corvane::Testing {

std::filesystem::path SourceFolder()
{
    return SOURCE_DIR;
}

std::filesystem::path BuildFolder()
{
    return BUILD_DIR;
}

std::vector<std::filesystem::path> ShippedContent()
{
    return {SourceFolder() / "content", BuildFolder() / "baked"};
}

TemporaryFolder::TemporaryFolder() : _path(std::filesystem::temp_directory_path() / ("tumbra2-" + Engine::NewGuid()))
{
    std::filesystem::create_directories(_path);
}

TemporaryFolder::~TemporaryFolder()
{
    // With an error code, a failed removal stays silent; an exception leaving the destructor would
    // end the process.
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

void TemporaryFolder::Write(const std::filesystem::path& file, std::string_view bytes) const
{
    std::filesystem::create_directories((_path / file).parent_path());
    std::ofstream(_path / file, std::ios::binary) << bytes;
}

}  // namespace Corvane::Testing
