#pragma once

#include "framework/values/Values.h"

/// For a backdrop that follows the real clock. Dates are local, and times of day are minutes after midnight.
namespace Corvane::Tumbra2::SunMoonUtility {

enum class Season { Spring, Summer, Autumn, Winter };

struct SunTimes {
    float sunrise = 0, sunset = 0;
};

Season GetSeason(const DateTime& date);
/// Each curve runs over the year, 0 to 1, and picks a time out of two hours: from 06:00, and from 17:30.
SunTimes GetSunriseSunsetTimes(const DateTime& now, const Curve& sunriseCurve, const Curve& sunsetCurve);
/// 0 at sunrise, 0.5 at sunset and 1 at the next sunrise.
float GetSunMoonPosition(float sunrise, float sunset, const DateTime& now);
float GetSunProgress(const DateTime& now, const Curve& sunriseCurve, const Curve& sunsetCurve);
/// From 0 at new moon to just below 1.
float GetMoonPhase(const DateTime& date);

}  // namespace Corvane::Tumbra2::SunMoonUtility
