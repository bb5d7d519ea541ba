/*
 * Converts moments between text, milliseconds and local calendar days, and formats durations for
 * timers. The longer duration formats pass small values down: DHMS hands anything under a day to
 * HMS, which hands anything under an hour to MS unless forced. Zero, negative and NaN durations
 * all end as the default text.
 */
#include "foundation/Util.Time.h"

#include "data/texts/TextData.h"

namespace Util {

constexpr int Minute = 60, Hour = 60 * Minute, Day = 24 * Hour;

DateTime TicksToDateTime(std::string_view ticks) {
  using namespace std::chrono;
  return ticks.empty() ? sys_days(year(1) / January / 1) : MsToDateTime(Strings::ParseInteger(ticks).value());
}

int64_t CurTimeTicks() {
  constexpr int64_t TicksAtUnixEpoch = 621'355'968'000'000'000, TicksPerMs = 10'000;
  constexpr int64_t MsPerDay = int64_t{Day} * 1000;
  const int64_t utc = Clock::UtcMs();
  // The offset is asked for at this moment, since daylight saving can change it within a year.
  const int64_t local = utc + Clock::LocalOffsetMs(utc);
  // For a local time of -1 ms the quotient is 0 and the remainder negative, so the day becomes -1.
  const int64_t day = local / MsPerDay - (local % MsPerDay < 0);  // rounded down, also before 1970
  return TicksAtUnixEpoch + day * MsPerDay * TicksPerMs;
}

std::string GetLocalTimeText(DateTime moment) {
  using namespace std::chrono;
  // Shifted so that the calendar functions yield local fields; it is no longer a true UTC moment
  // and serves only for formatting.
  const DateTime local = moment + milliseconds(Clock::LocalOffsetMs(DateTimeToMs(moment)));
  const sys_days day = floor<days>(local);
  const year_month_day date(day);
  const hh_mm_ss time(floor<seconds>(local - day));
  return Format("{0}-{1:D2}-{2:D2} {3:D2}:{4:D2}:{5:D2}", int(date.year()), unsigned(date.month()),
                unsigned(date.day()), time.hours().count(), time.minutes().count(), time.seconds().count());
}

std::string GetTimeText_MS(double num) {
  const int64_t s = Math::ToInt64(num);
  return num > 0 ? Format("{0:D2}:{1:D2}", s / Minute, s % Minute) : DefaultTimeText;
}

std::string GetTimeText_HMS(double num, bool forceHour) {
  // The negated test is also true for NaN, which a plain `num <= 0` would let through.
  if (!(num > 0) || (num < Hour && !forceHour)) return GetTimeText_MS(num);
  const int64_t s = Math::ToInt64(num);
  return Format("{0:D2}:{1:D2}:{2:D2}", s / Hour, s % Hour / Minute, s % Minute);
}

std::string GetTimeText_DHMS(double num) {
  if (!(num >= Day)) return GetTimeText_HMS(num);
  const int64_t s = Math::ToInt64(num);
  return Format("{0}{1} {2:D2}:{3:D2}:{4:D2}", s / Day, STRING::Get("TEXT_DAYS"), s % Day / Hour, s % Hour / Minute,
                s % Minute);
}

std::string GetTimeText(float num, int viewCount) {
  if (!(num > 0)) return DefaultTimeText;
  const int s = Math::ToInt(num);
  std::vector<std::string> fields;
  const auto add = [&](bool wanted, int value) {
    // Fields are offered from the largest down and refused once `viewCount` are held. With a count
    // of 2, 3725 seconds gives "01:02" and 5.25 seconds gives "05:25".
    if (wanted && std::ssize(fields) < viewCount) fields.push_back(FormatValue(value, "D2"));
  };
  add(s >= Hour, s / Hour);
  add(s >= Minute, s % Hour / Minute);
  add(true, s % Minute);
  add(s < Minute, Math::ToInt((num - std::floor(num)) * 100));
  return Strings::Join(fields, ":");
}

}  // namespace Util
