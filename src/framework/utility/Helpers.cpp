/*
 * Strips ruby markup from text with a regular expression, and tests whether content exists at a
 * path under one of a fixed list of extensions.
 */
#include "framework/utility/Helpers.h"

#include <algorithm>
#include <regex>

namespace Corvane::Utility {

std::string StringExtension::RemoveRubyTags(std::string_view text)
{
    // The lazy group ends at the nearest closing tag, so neighbouring elements are replaced one by
    // one.
    static const std::regex ruby("<ruby[^>]*>(.*?)</ruby>");
    return std::regex_replace(std::string(text), ruby, "$1");
}

bool LoadResourcesUtil::Exists(const std::string& path)
{
    constexpr std::string_view Extensions[] = {".json", ".png", ".jpg", ".exr", ".ogg", ".ogv", ".txt"};
    return std::ranges::any_of(Extensions,
                               [&](auto extension) { return Resources::Locate(path, extension).has_value(); });
}

}  // namespace Corvane::Utility
