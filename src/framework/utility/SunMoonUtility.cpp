/*
 * Turns a local date and time into a season, sunrise and sunset times, a position in the day and
 * night cycle, and a moon phase. GetSunProgress chains two of the steps: the curves give the day's
 * sun times, which then place the current minute. The moon phase stands apart and counts months
 * from a known new moon in UTC.
 */
#include "framework/utility/SunMoonUtility.h"

#include "engine/core/Log.h"
#include "engine/core/NumberText.h"

#include <cmath>
#include <ctime>

namespace Corvane::Tumbra2::SunMoonUtility {
namespace {

using namespace std::chrono;

constexpr float MinutesInDay = 1440;
constexpr float EarliestSunrise = 360, EarliestSunset = 1050, SeasonalSwing = 120;  // Minutes.
constexpr float DaysInLeapYear = 366;
constexpr auto KnownNewMoon = sys_days(2000y / January / 6) + 18h + 14min;  // UTC.
constexpr duration<double, days::period> SynodicMonth(29.53058867);

// January 1 is day 1, and December 31 of a leap year is day 366, so the part of the year never
// exceeds 1.
int DayOfYear(const DateTime& date)
{
    return static_cast<int>(
               (sys_days(year(date.year) / date.month / date.day) - sys_days(year(date.year) / 1 / 1)).count()) +
           1;
}

sys_time<milliseconds> ToUniversal(const DateTime& date)
{
    std::tm local{.tm_sec = date.second,
                  .tm_min = date.minute,
                  .tm_hour = date.hour,
                  .tm_mday = date.day,
                  .tm_mon = date.month - 1,
                  .tm_year = date.year - 1900,
                  .tm_isdst = -1};
    // With tm_isdst at -1, mktime itself works out whether daylight saving applies. It counts
    // whole seconds, so the milliseconds are added afterwards.
    return sys_seconds(seconds(std::mktime(&local))) + milliseconds(date.millisecond);
}

}  // namespace

Season GetSeason(const DateTime& date)
{
    constexpr int MonthsFromMarchToDecember = 9;
    // March gives 12 % 12 / 3 = 0, Spring; February gives 11 / 3 = 3, Winter.
    return static_cast<Season>((date.month + MonthsFromMarchToDecember) % 12 / 3);
}

SunTimes GetSunriseSunsetTimes(const DateTime& now, const Curve& sunriseCurve, const Curve& sunsetCurve)
{
    const float partOfYear = DayOfYear(now) / DaysInLeapYear;
    return {EarliestSunrise + SeasonalSwing * Clamp01(sunriseCurve.Evaluate(partOfYear)),
            EarliestSunset + SeasonalSwing * Clamp01(sunsetCurve.Evaluate(partOfYear))};
}

float GetSunMoonPosition(float sunrise, float sunset, const DateTime& now)
{
    const float minute = now.hour * 60 + now.minute + now.second / 60.0f;
    const float daylight = sunset - sunrise;
    // With sunrise at 360 and sunset at 1080, noon gives 360 / 720 * 0.5 = 0.25.
    if (minute >= sunrise && minute < sunset)
        return (minute - sunrise) / daylight * 0.5f;
    // Minutes before sunrise belong to the night that began yesterday, measured from today's
    // sunset. With the same times, midnight gives 360 / 720 * 0.5 + 0.5 = 0.75.
    const float sinceSunset = (minute < sunrise ? minute + MinutesInDay : minute) - sunset;
    return sinceSunset / (MinutesInDay - daylight) * 0.5f + 0.5f;
}

float GetSunProgress(const DateTime& now, const Curve& sunriseCurve, const Curve& sunsetCurve)
{
    const auto [sunrise, sunset] = GetSunriseSunsetTimes(now, sunriseCurve, sunsetCurve);
    const float position = GetSunMoonPosition(sunrise, sunset, now);
    Log::Info("Sun/Moon Position: {}", NumberText::General(position));
    return position;
}

float GetMoonPhase(const DateTime& date)
{
    const double months = (ToUniversal(date) - KnownNewMoon) / SynodicMonth;
    // Taking off the floor, not truncating, keeps the phase positive for dates before the known
    // new moon.
    const auto phase = static_cast<float>(months - std::floor(months));
    return phase < 1 ? phase : 0;  // The last moments of a month round up.
}

}  // namespace Corvane::Tumbra2::SunMoonUtility
