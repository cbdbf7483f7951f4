/*
 * Turns the player's level records into a compressed Base64 text and back. FromUserData lines the
 * records up with the catalogue, ToShortString packs them as a count followed by fixed-size
 * entries, and FromShortString unpacks the same layout and checks each entry. Entries carry no
 * guid, so their position alone says which level they belong to.
 */
#include "framework/userdata/UserDataConversion.h"

#include "engine/core/NumberText.h"
#include "engine/serial/bytes/Base64.h"
#include "engine/serial/bytes/ByteStream.h"
#include "engine/serial/bytes/Gzip.h"
#include "framework/userdata/UserDataManager.h"

#include <limits>

namespace Corvane::Tumbra2 {
namespace {

// An entry takes 4 + 4 + 1 + 1 = 10 bytes after the 4-byte count, so (1048576 - 4) / 10 gives room
// for 104857 entries.
constexpr std::size_t LargestCode = 1 << 20;  ///< Bytes when unpacked: a hundred thousand levels.
/// The level's clock drops whole days, and its score is kept in hundredths of a point.
constexpr int LongestTime = 24 * 60 * 60 * 100 - 1;
// Comes to 21474836, the largest score that can be multiplied by 100 without overflowing an int.
constexpr int HighestScore = std::numeric_limits<int>::max() / 100;

/// What some play can give: no record at all, or a score with a time that the clock can show, from its first
/// hundredth on.
bool IsPlayable(int highScore, int highSpeed)
{
    const bool isNone = highScore == LevelScoreData::NoRecord && highSpeed == LevelScoreData::NoRecord;
    return isNone || (highScore >= 0 && highScore <= HighestScore && highSpeed > 0 && highSpeed <= LongestTime);
}

/// A byte of 0 or 1, as the game writes them.
bool ReadFlag(ByteReader& reader)
{
    // Read as a number and not as a bool, so that a byte such as 2 is noticed; the error makes
    // FromShortString answer none.
    const auto flag = reader.Number<std::uint8_t>();
    if (flag > 1)
        throw DataError("a flag of {}", flag);
    return flag == 1;
}

}  // namespace

UserDataConversion UserDataConversion::FromUserData(const UserDataMobile& record)
{
    UserDataConversion conversion;
    for (const auto& level : UserDataManager::Instance()->levelDatas) {
        // Added before the lookup, so that a level without a record, or one that cannot be played,
        // still holds its place with default values and later entries do not shift.
        LevelDataConversion& entry = conversion.levelDatas.emplace_back();
        if (const LevelScoreData* score =
                Require(level).IsPlayable() ? record.LevelScoreDatas.Find(level->guid) : nullptr)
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
        for (auto left = reader.Number<std::int32_t>(); left > 0; --left) {
            LevelDataConversion& entry = conversion.levelDatas.emplace_back();
            entry.highScore = reader.Number<std::int32_t>();
            entry.highSpeed = reader.Number<std::int32_t>();
            entry.collectAllScores = ReadFlag(reader);
            entry.clearWithoutDeath = ReadFlag(reader);
            // One bad entry rejects the whole code; the entries read before it are dropped with
            // the local conversion.
            if (!IsPlayable(entry.highScore, entry.highSpeed))
                return std::nullopt;
        }
        return conversion;
    } catch (const DataError&) {
        return std::nullopt;
    }
}

std::string UserDataConversion::ToShortString() const
{
    std::string bytes;
    // The widths and the order of these fields must match the reads in FromShortString, as the
    // bytes hold no names or version to tell them apart.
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
