#pragma once

#include "engine/scene/Resources.h"
#include "framework/Namespaces.h"

#include <map>

namespace Corvane::Tumbra2 {

struct LeaderBoardPermitItem {
    std::uint64_t leaderBoardID = 0;
    std::string leaderBoardName;

    static void Describe(Contract<LeaderBoardPermitItem>& contract);
};

/// The leaderboards that the game may show.
struct LeaderBoardPermit {
    std::map<std::uint64_t, LeaderBoardPermitItem> data;
    std::vector<LeaderBoardPermitItem> leaderBoardPermitItems;

    /// Fills `data` from the list. The first item with an id wins.
    void Initialize();

    static std::shared_ptr<LeaderBoardPermit> LoadResource(const std::string& path);
    static void Describe(Contract<LeaderBoardPermit>& contract);
};

}  // namespace Corvane::Tumbra2
