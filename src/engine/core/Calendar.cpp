/*
 * Converts between calendar fields and milliseconds since 1970, and tells the time from the system
 * or from a clock set by the game. Arithmetic on dates goes through milliseconds, so carrying over
 * days, months and leap years is left to std::chrono.
 */
#include "engine/core/Calendar.h"

#include <chrono>
#include <cmath>
#include <ctime>
#include <optional>

#include "engine/core/Clock.h"

namespace engine {
namespace {

namespace chrono = std::chrono;

constexpr std::int64_t kMillisecondsPerDay = 86'400'000;

chrono::year_month_day CivilDate(const DateTime& t) {
  return chrono::year(t.year) / t.month / t.day;
}

struct SetCalendar {
  DateTime local;
  int minutesEastOfUtc;
  double setAt;
};

std::optional<SetCalendar> setCalendar;

}  // namespace

DateTime DateTime::FromMilliseconds(std::int64_t sinceEpoch) {
  const chrono::sys_time<chrono::milliseconds> moment{chrono::milliseconds(sinceEpoch)};
  // Rounds down, not towards zero, so moments before 1970 work: -1 becomes 23:59:59.999 on 31
  // December 1969.
  const auto midnight = chrono::floor<chrono::days>(moment);
  const chrono::year_month_day date(midnight);
  const chrono::hh_mm_ss time(moment - midnight);
  return {static_cast<int>(date.year()),
          static_cast<int>(static_cast<unsigned>(date.month())),
          static_cast<int>(static_cast<unsigned>(date.day())),
          static_cast<int>(time.hours().count()),
          static_cast<int>(time.minutes().count()),
          static_cast<int>(time.seconds().count()),
          static_cast<int>(time.subseconds().count())};
}

std::int64_t DateTime::ToMilliseconds() const {
  const std::int64_t days = chrono::sys_days(CivilDate(*this)).time_since_epoch().count();
  return days * kMillisecondsPerDay + ((hour * 60LL + minute) * 60 + second) * 1000 + millisecond;
}

bool DateTime::valid() const {
  const auto within = [](int value, int low, int high) { return value >= low && value <= high; };
  // The ranges come first because chrono keeps months and days in a byte, where a large value
  // could wrap into a valid one. CivilDate then rejects days such as 30 February.
  return within(year, 1, 9999) && within(month, 1, 12) && within(day, 1, 31) &&
         CivilDate(*this).ok() && within(hour, 0, 23) && within(minute, 0, 59) &&
         within(second, 0, 59) && within(millisecond, 0, 999);
}

DateTime DateTime::PlusSeconds(double seconds) const {
  return FromMilliseconds(ToMilliseconds() + std::llround(seconds * 1000.0));
}

double SecondsBetween(const DateTime& from, const DateTime& to) {
  return static_cast<double>(to.ToMilliseconds() - from.ToMilliseconds()) / 1000.0;
}

// Compares midnights, so 23:59 to 00:01 the next day counts as 1 although two minutes passed.
int DaysBetween(const DateTime& from, const DateTime& to) {
  return static_cast<int>((to.date().ToMilliseconds() - from.date().ToMilliseconds()) /
                          kMillisecondsPerDay);
}

namespace calendar {

DateTime LocalNow() {
  if (setCalendar) {
    // If noon was set when sinceLaunch was 100, then at 160 it is 12:01.
    return setCalendar->local.PlusSeconds(Clock::Get().sinceLaunch - setCalendar->setAt);
  }
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return UtcNow().PlusSeconds(static_cast<double>(local.tm_gmtoff));
}

DateTime UtcNow() {
  // LocalNow and UtcNow call each other, but never in a circle: this way only with a set calendar,
  // the other way only without one. At 120 minutes east, UTC is 7200 seconds behind local time.
  if (setCalendar) return LocalNow().PlusSeconds(-60.0 * setCalendar->minutesEastOfUtc);
  const auto sinceEpoch = chrono::system_clock::now().time_since_epoch();
  return DateTime::FromMilliseconds(chrono::floor<chrono::milliseconds>(sinceEpoch).count());
}

void Set(const DateTime& local, int minutesEastOfUtc) {
  setCalendar = {local, minutesEastOfUtc, Clock::Get().sinceLaunch};
}

void UseSystemClock() { setCalendar.reset(); }

}  // namespace calendar
}  // namespace engine
