#pragma once

#include "physics/records/ItemComponentData.h"

namespace Corvane::Tumbra2 {

/// Whether a record was written by an editor older than `targetVersion`; logs it if so. No version counts as 0.0.0.
bool CheckVersionIsLowerThan(std::string_view subject, std::string editorVersion, const std::string& targetVersion);
/// The log names the item and the kind of the record.
bool CheckVersionIsLowerThan(const ItemComponentData& componentData, std::string editorVersion,
                             const std::string& targetVersion);

}  // namespace Corvane::Tumbra2
