#pragma once

#include <chrono>

#include "engine/Core.h"

// A moment. Saves hold it as milliseconds since 1970 UTC, as a number or as its digits.
using DateTime = std::chrono::sys_time<std::chrono::milliseconds>;

// Dates, and durations as the timers show them.
namespace Util {

inline constexpr DateTime UnixEpoch{};
inline constexpr const char* DefaultTimeText = "00:00";  // For a duration of 0 or less.

inline int64_t DateTimeToMs(DateTime dt) { return (dt - UnixEpoch).count(); }
inline DateTime MsToDateTime(int64_t ms) { return UnixEpoch + std::chrono::milliseconds(ms); }
inline std::string DateTimeToTicks(DateTime dateTime) { return std::to_string(DateTimeToMs(dateTime)); }
// An empty text is the start of year 1. Throws for one that is not a number.
DateTime TicksToDateTime(std::string_view ticks);
inline bool ValidTime(std::string_view ticks) { return !ticks.empty(); }
// Today's midnight in the player's time zone, in 100-nanosecond ticks since the start of year 1.
int64_t CurTimeTicks();
// In the player's time zone: "2026-03-14 09:26:53".
std::string GetLocalTimeText(DateTime moment);

// "61:40"; "01:01:40" from an hour on; "2d 01:01:40" from a day on.
std::string GetTimeText_MS(double num);
std::string GetTimeText_HMS(double num, bool forceHour = false);
std::string GetTimeText_DHMS(double num);
// The largest `viewCount` fields of hours, minutes, seconds and, under a minute, hundredths.
std::string GetTimeText(float num, int viewCount);

}  // namespace Util

namespace Extension {

inline DateTime MStoDT(int64_t ms) { return Util::MsToDateTime(ms); }
inline int64_t DTtoMS(DateTime dt) { return Util::DateTimeToMs(dt); }
inline float DTtoSecond(DateTime dt) { return static_cast<float>(DTtoMS(dt)) / 1000; }
inline std::string GetTicks(DateTime dt) { return Util::DateTimeToTicks(dt); }
inline DateTime GetDateTime(std::string_view ticks) { return Util::TicksToDateTime(ticks); }

}  // namespace Extension
