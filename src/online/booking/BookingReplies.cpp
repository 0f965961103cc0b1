/*
 * Turns the booking service's JSON replies into cinemas with their screens and shows, and into a
 * rectangular grid of seats. An entry that fails its checks makes the whole parse return nullopt,
 * so callers get no partial result. For the grid, the available seats are first indexed by row and
 * number; then the plan's row strings are read and each seat in them is looked up in that index.
 */
#include "online/booking/BookingReplies.h"

#include <map>
#include <set>

#include "engine/core/Strings.h"
#include "engine/storage/Json.h"
#include "foundation/Common.h"

namespace game {
namespace {

using Cinema = BookingInterface::Cinema;
using SeatData = BookingInterface::SeatData;
using SeatsByPlace = std::map<std::pair<std::string, std::string>, SeatData>;

/// No hall is larger, and every cell becomes an object on the screen.
constexpr std::size_t kMostCellsAcross = 100;
constexpr std::size_t kMostRows = 60;

// The parsers dereference AsInt without a further test, so each integer key they read must have
// passed through here first.
bool HasIntegers(const Value& entry, std::initializer_list<std::string_view> keys) {
  return std::ranges::all_of(keys,
                             [&](std::string_view key) { return entry[key].AsInt().has_value(); });
}

std::optional<BookingInterface::Screen> ParseScreen(const Value& entry) {
  if (!HasIntegers(entry, {"id", "movie_id", "cinema_id"}) || !entry["showtimes"].IsList()) {
    return std::nullopt;
  }
  BookingInterface::Screen screen{*entry["id"].AsInt(), entry["screen"].Text(),
                                  *entry["cinema_id"].AsInt(), *entry["movie_id"].AsInt()};
  for (const Value& show : entry["showtimes"].items()) {
    if (!HasIntegers(show, {"id", "movie_id", "show_id"})) return std::nullopt;
    // ShowsByDate groups and compares by date and time, so these may not be empty. The end date is
    // not required and may be.
    for (const char* needed : {"date_start", "showtime", "api_unique_show_id"}) {
      if (show[needed].Text().empty()) return std::nullopt;
    }
    screen.showsList.push_back({*show["id"].AsInt(), *show["movie_id"].AsInt(),
                                *show["show_id"].AsInt(), show["date_start"].Text(),
                                show["date_end"].Text(), show["showtime"].Text(),
                                show["api_unique_show_id"].Text()});
  }
  return screen;
}

std::optional<SeatsByPlace> ParseAvailableSeats(const Value& list) {
  SeatsByPlace seats;
  for (const Value& entry : list.items()) {
    if (!entry["seatprice"].AsInt()) return std::nullopt;
    const SeatData seat{entry["rowname"].Text(),        entry["seatno"].Text(),
                        entry["completeseatno"].Text(), *entry["seatprice"].AsInt(),
                        entry["moviename"].Text(),      SeatData::Status::Available};
    // If a place is listed twice, the first entry is kept.
    seats.try_emplace({seat.rowname, seat.seatno}, seat);
  }
  return seats;
}

/// `text` is a row's name, "_" and a number.
SeatData FindSeat(std::string_view text, const SeatsByPlace& available) {
  const std::vector<std::string> pieces = strings::Split(text, '_');
  const std::string number = pieces.size() > 1 ? pieces[1] : "";
  const auto found = available.find({pieces[0], number});
  // Text without "_" has no number and is treated as unavailable, whatever the index holds.
  if (pieces.size() > 1 && found != available.end()) return found->second;
  // A seat of the plan that is not among the available ones gets a made-up id: "B_7" becomes
  // "*-*-*-B-7".
  return {.rowname = pieces[0],
          .seatno = number,
          .completeseatno = fmt::format("*-*-*-{}-{}", pieces[0], number),
          .inGameSeatStatus = SeatData::Status::Unavailable};
}

/// "[B_1]a[B_2]__a__a[B_3]" is two seats, four gaps and a seat.
std::optional<std::vector<SeatData>> ParseRow(std::string_view text,
                                              const SeatsByPlace& available) {
  std::vector<SeatData> row;
  // The example splits into "[B_1]", "[B_2]__", "__" and "[B_3]", which make 1, 3, 2 and 1 cells,
  // 7 in all. As "a" is the separator, a row's name cannot contain a small one.
  for (const std::string& token : strings::Split(text, 'a')) {
    const std::vector<std::string> parts = strings::Split(token, ']');
    const bool seatWithGaps = strings::Contains(token, "]_");
    std::size_t gaps = 0;
    if (seatWithGaps || strings::Contains(token, "[")) {
      row.push_back(FindSeat(parts[0].empty() ? "" : parts[0].substr(1), available));
      if (seatWithGaps) gaps = parts[1].size();
    } else if (strings::Contains(token, "_") && parts.size() == 1) {
      gaps = token.size();
    }
    // Tested before the resize, so a long run of "_" is refused before its cells are made. After
    // 98 cells two gaps still fit and three do not.
    if (row.size() + gaps > kMostCellsAcross) return std::nullopt;
    // The added cells are default ones, whose status is Gap.
    row.resize(row.size() + gaps);
  }
  return row;
}

}  // namespace

std::optional<std::vector<Cinema>> ParseShows(std::string_view reply) {
  const Value root = json::Parse(reply).value_or(Value());
  if (!root.IsList()) return std::nullopt;
  std::vector<Cinema> cinemas;
  std::map<int, std::size_t> places;
  for (const Value& entry : root.items()) {
    const Value& cinema = entry["cinemas"];
    const auto screen = ParseScreen(entry);
    if (!screen || !HasIntegers(cinema, {"id", "city_id"})) return std::nullopt;
    // Each entry brings one screen, so a cinema can come up repeatedly: its first entry supplies
    // the details, later ones only add screens. The map holds indices because push_back may move
    // the cinemas.
    const auto [place, isNew] = places.try_emplace(screen->cinemaID, cinemas.size());
    if (isNew) {
      cinemas.push_back({*cinema["id"].AsInt(), cinema["name"].Text(), *cinema["city_id"].AsInt(),
                         cinema["city_name"].Text(), cinema["address"].Text(),
                         cinema["phone"].Text(), cinema["email"].Text()});
    }
    cinemas[place->second].screensList.push_back(*screen);
  }
  return cinemas;
}

std::vector<ShowDay> ShowsByDate(const Cinema& cinema) {
  std::vector<ShowDay> days;
  for (const BookingInterface::Screen& screen : cinema.screensList) {
    // Made anew for each screen: a repeated date and time is dropped within one screen but kept
    // when another screen has it too.
    std::set<std::pair<std::string, std::string>> listed;
    for (const BookingInterface::ShowTime& show : screen.showsList) {
      if (!listed.emplace(show.dateStart, show.showTime).second) continue;
      // Days stand in the order in which they are first met; nothing sorts them.
      const auto day = std::ranges::find(days, show.dateStart, &ShowDay::date);
      (day != days.end() ? *day : days.emplace_back(ShowDay{show.dateStart})).shows.push_back(show);
    }
  }
  return days;
}

std::optional<SeatGrid> SeatGrid::Parse(std::string_view reply) {
  const Value root = json::Parse(reply).value_or(Value());
  SeatGrid grid;
  for (const char* needed : {"availableSeats", "seatPlan", "allSeats"}) {
    // A missing list yields an empty grid, which is a valid result, while a member of another type
    // yields nullopt.
    if (root[needed].IsNull()) return grid;
    if (!root[needed].IsList()) return std::nullopt;
  }
  const std::optional<SeatsByPlace> available = ParseAvailableSeats(root["availableSeats"]);
  if (!available || root["seatPlan"].items().size() > kMostRows) return std::nullopt;

  std::size_t width = 0;
  for (const Value& text : root["seatPlan"].items()) {
    const auto row = ParseRow(text.Text(), *available);
    if (!row) return std::nullopt;
    width = std::max(width, grid.rows.emplace_back(*row).size());
  }
  // Shorter rows are filled up with gaps at their end: rows of 7 and 5 cells both become 7 wide.
  for (auto& row : grid.rows) row.resize(width);
  return grid;
}

std::string SeatGrid::GetValidRowName(int row) const {
  // Gaps carry no row name, so the first named cell decides, and a row of gaps alone gives an
  // empty string. A row index out of range throws.
  for (const SeatData& cell : rows.at(row)) {
    if (!cell.rowname.empty()) return cell.rowname;
  }
  return {};
}

}  // namespace game
