#pragma once

#include "framework/userdata/UserDataMobile.h"

namespace Corvane::Tumbra2 {

/// The progress that a transfer code carries: one entry a level, in the order of the catalogue.
struct UserDataConversion {
    struct LevelDataConversion {
        int highScore = LevelScoreData::NoRecord;
        int highSpeed = LevelScoreData::NoRecord;  ///< Centiseconds.
        bool collectAllScores = false;
        bool clearWithoutDeath = false;

        bool operator==(const LevelDataConversion&) const = default;
    };

    std::vector<LevelDataConversion> levelDatas;

    static UserDataConversion FromUserData(const UserDataMobile& record);
    /// None when the text is no valid code, or holds what no play gives: a score without a time above 0 or a time
    /// without a score, a time of a day or more, a flag that is neither 0 nor 1.
    static std::optional<UserDataConversion> FromShortString(std::string_view text);

    /// The transfer code.
    std::string ToShortString() const;
    /// For the log.
    std::string ToString() const;
};

}  // namespace Corvane::Tumbra2
