#include "framework/userdata/UserDataConversion.h"

#include "engine/core/NumberText.h"
#include "engine/serial/bytes/Base64.h"
#include "engine/serial/bytes/ByteStream.h"
#include "engine/serial/bytes/Gzip.h"
#include "framework/userdata/UserDataManager.h"

#include <algorithm>
#include <limits>

namespace Corvane::Tumbra2 {
namespace {

constexpr std::size_t LargestCode = 1 << 20;  ///< Bytes when unpacked: a hundred thousand levels.
/// The level's clock drops whole days, and its score is kept in hundredths of a point.
constexpr int LongestTime = 24 * 60 * 60 * 100 - 1;
constexpr int HighestScore = std::numeric_limits<int>::max() / 100;

/// What some play can give: a value in range, or no record at all.
bool IsPlayable(const UserDataConversion::LevelDataConversion& entry)
{
    const auto fits = [](int value, int most) {
        return value == LevelScoreData::NoRecord || (value >= 0 && value <= most);
    };
    return fits(entry.highScore, HighestScore) && fits(entry.highSpeed, LongestTime);
}

}  // namespace

UserDataConversion UserDataConversion::FromUserData(const UserDataMobile& record)
{
    UserDataConversion conversion;
    for (const auto& level : UserDataManager::Instance()->levelDatas) {
        LevelDataConversion& entry = conversion.levelDatas.emplace_back();
        if (const LevelScoreData* score = record.LevelScoreDatas.Find(Require(level).guid))
            entry = {score->highScore, score->highSpeed, score->collectAllScores, score->clearWithoutDeath};
    }
    return conversion;
}

std::optional<UserDataConversion> UserDataConversion::FromShortString(std::string_view text)
{
    try {
        const std::string bytes = Gzip::Decompress(Base64::Decode(text), LargestCode);
        ByteReader reader(bytes);
        UserDataConversion conversion;
        for (auto left = reader.Number<std::int32_t>(); left > 0; --left)
            conversion.levelDatas.push_back({reader.Number<std::int32_t>(), reader.Number<std::int32_t>(),
                                             reader.Number<bool>(), reader.Number<bool>()});
        if (!std::ranges::all_of(conversion.levelDatas, IsPlayable))
            return std::nullopt;
        return conversion;
    } catch (const DataError&) {
        return std::nullopt;
    }
}

std::string UserDataConversion::ToShortString() const
{
    std::string bytes;
    AppendNumber<std::int32_t>(bytes, levelDatas.size());
    for (const LevelDataConversion& entry : levelDatas) {
        AppendNumber<std::int32_t>(bytes, entry.highScore);
        AppendNumber<std::int32_t>(bytes, entry.highSpeed);
        AppendNumber(bytes, entry.collectAllScores);
        AppendNumber(bytes, entry.clearWithoutDeath);
    }
    return Base64::Encode(Gzip::Compress(bytes));
}

std::string UserDataConversion::ToString() const
{
    std::string text = fmt::format("UserDataConversion: {} levels", levelDatas.size());
    for (int index = 0; const LevelDataConversion& entry : levelDatas)
        text += fmt::format("\n  Level {}: HS={}, HSpd={}, AllScores={}, NoDeath={}", index++, entry.highScore,
                            entry.highSpeed, NumberText::Bool(entry.collectAllScores),
                            NumberText::Bool(entry.clearWithoutDeath));
    return text;
}

}  // namespace Corvane::Tumbra2
