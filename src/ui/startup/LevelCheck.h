#pragma once

#include <string>

namespace Corvane::Tumbra2 {

/// Looks over a level once its items are made, for what no one object of it can tell: its start and its goal, the
/// texts that its tips name, their ids, and the stars that one quest asks for. A level that cannot be played, with no
/// start or no goal, throws `DataError` naming its file; each other finding is a warning with the file and the object,
/// and the level plays.
void CheckLevel(const std::string& scene);

}  // namespace Corvane::Tumbra2
