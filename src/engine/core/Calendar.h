#pragma once

#include <compare>
#include <cstdint>

namespace engine {

/// A date and a time of day with no zone, so differences ignore daylight saving.
struct DateTime {
  int year = 1970;
  int month = 1;
  int day = 1;
  int hour = 0;
  int minute = 0;
  int second = 0;
  int millisecond = 0;

  static DateTime FromMilliseconds(std::int64_t sinceEpoch);
  /// Since the start of 1970.
  std::int64_t ToMilliseconds() const;

  /// Whether such a moment exists, in the years 1 to 9999.
  bool valid() const;
  /// Midnight of the same day.
  DateTime date() const { return {year, month, day}; }
  DateTime PlusSeconds(double seconds) const;
  DateTime PlusDays(int days) const { return PlusSeconds(days * 86400.0); }

  // NOLINTNEXTLINE(modernize-use-nullptr): clang-tidy 14 reads a 0 into defaulted comparisons.
  auto operator<=>(const DateTime&) const = default;
};

double SecondsBetween(const DateTime& from, const DateTime& to);
/// Midnights passed; negative when `to` is earlier.
int DaysBetween(const DateTime& from, const DateTime& to);

namespace calendar {

DateTime LocalNow();
DateTime UtcNow();

/// Replaces the system's clock with one that starts at `local` and moves with the frames.
void Set(const DateTime& local, int minutesEastOfUtc = 0);
/// Goes back to the system's clock.
void UseSystemClock();

}  // namespace calendar
}  // namespace engine
