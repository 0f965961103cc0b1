#pragma once

#include <optional>
#include <string_view>

#include "online/booking/BookingInterface.h"

// The replies of the booking service, read whole: one that does not fit gives nothing.
namespace game {

/// Every cinema of a shows reply, in order of first appearance.
std::optional<std::vector<BookingInterface::Cinema>> ParseShows(std::string_view reply);

/// A cinema's shows on one date. A time that two screens share is there twice.
struct ShowDay {
  std::string date;
  std::vector<BookingInterface::ShowTime> shows;
};
/// In order of first appearance, which need not be the calendar's.
std::vector<ShowDay> ShowsByDate(const BookingInterface::Cinema& cinema);

/// The plan of a hall. All its rows are as long as the longest; it is empty when there is none.
struct SeatGrid {
  std::vector<std::vector<BookingInterface::SeatData>> rows;

  static std::optional<SeatGrid> Parse(std::string_view reply);

  int width() const { return rows.empty() ? 0 : static_cast<int>(rows.front().size()); }
  /// The name of a row's first seat.
  std::string GetValidRowName(int row) const;
};

}  // namespace game
