#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

namespace Corvane::Testing {

std::filesystem::path SourceFolder();
std::filesystem::path BuildFolder();

/// The authored content and the baked assets.
std::vector<std::filesystem::path> ShippedContent();

/// An empty folder that is removed with this object.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::filesystem::path& Path() const { return _path; }

    /// Writes a file, and the folders above it.
    void Write(const std::filesystem::path& file, std::string_view bytes) const;

private:
    std::filesystem::path _path;
};

}  // namespace Corvane::Testing
