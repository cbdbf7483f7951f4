/*
 * Reads the leaderboard list from a record and indexes it by id. Describe names the list alone, so
 * the map has to be filled by Initialize.
 */
#include "framework/levels/LeaderBoardPermit.h"

#include "engine/core/Log.h"

namespace Corvane::Tumbra2 {

void LeaderBoardPermitItem::Describe(Contract<LeaderBoardPermitItem>& contract)
{
    contract.Member("leaderBoardID", &LeaderBoardPermitItem::leaderBoardID)
        .Member("leaderBoardName", &LeaderBoardPermitItem::leaderBoardName);
}

void LeaderBoardPermit::Initialize()
{
    // An id that is already in the map is left alone, so calling this again does no harm.
    for (const LeaderBoardPermitItem& item : leaderBoardPermitItems)
        data.try_emplace(item.leaderBoardID, item);
    Log::Info("[Finish] Convert To LeaderBoard Dic");
}

std::shared_ptr<LeaderBoardPermit> LeaderBoardPermit::LoadResource(const std::string& path)
{
    return Resources::LoadRecord<LeaderBoardPermit>(path);
}

void LeaderBoardPermit::Describe(Contract<LeaderBoardPermit>& contract)
{
    contract.Member("leaderBoardPermitItems", &LeaderBoardPermit::leaderBoardPermitItems);
}

}  // namespace Corvane::Tumbra2
