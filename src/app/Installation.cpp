/*
 * Answers the version compiled into the program, and chooses at run time between installed content
 * and the folders fixed by the build.
 */
#include "app/Installation.h"

namespace Corvane::Tumbra2::Installation {

namespace fs = std::filesystem;

std::string_view Version()
{
    return VERSION;
}

std::vector<fs::path> ContentFolders()
{
    std::error_code unknown;
    // An executable at /usr/bin/tumbra2 gives the prefix /usr.
    const fs::path prefix = fs::read_symlink("/proc/self/exe", unknown).parent_path().parent_path();
    const fs::path installed = prefix / INSTALLED_DATA_DIR;
    if (fs::is_directory(installed / "content", unknown))
        return {installed / "content", installed / "baked"};
    return {CONTENT_DIR, BAKED_DIR};
}

}  // namespace Corvane::Tumbra2::Installation
