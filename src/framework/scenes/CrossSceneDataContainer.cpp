/*
 * Gives the camera modes their stored names and compares versions number by number, so that 1.10.0
 * comes after 1.9.0.
 */
#include "framework/scenes/CrossSceneDataContainer.h"

#include <algorithm>
#include <charconv>

namespace Corvane::Tumbra2 {

void Describe(EnumContract<CameraMode>& contract)
{
    contract.Name("CameraMode").Values({"FourDirectional", "FreeLook"});
}

namespace CrossSceneDataContainer {

Version ConvertVersion(std::string_view version)
{
    Version parsed;
    std::string_view rest = version;
    for (int* number : {&parsed.major, &parsed.minor, &parsed.patch}) {
        const std::string_view part = rest.substr(0, rest.find('.'));
        const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), *number);
        if (error != std::errc() || end != part.data() + part.size())
            throw DataError("'{}' is no version", version);
        // Skips the number and its dot; the last number may have no dot, hence the minimum.
        rest.remove_prefix(std::min(part.size() + 1, rest.size()));
    }
    return parsed;
}

bool CheckVersionIsSmallerThanGameVersion(std::string_view editorVersion, std::string_view targetGameVersion,
                                          bool equalIsTrue)
{
    const auto order = ConvertVersion(editorVersion) <=> ConvertVersion(targetGameVersion);
    // Equal versions give whatever the caller chose.
    return order == 0 ? equalIsTrue : order < 0;
}

}  // namespace CrossSceneDataContainer
}  // namespace Corvane::Tumbra2
