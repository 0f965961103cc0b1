#include "services/BookingService.h"

#include <fmt/core.h>

#include "engine/core/Calendar.h"
#include "engine/core/Strings.h"

namespace localServices {
namespace {

using namespace engine;

constexpr int kMovie = 731;
constexpr const char* kCities[] = {"Port Halden", "Eastmere", "Korvanth Heights"};
constexpr const char* kCinemas[] = {"Lantern Picture House", "The Meridian"};
constexpr std::string_view kRows = "ABCDEFG";
constexpr int kSeatsPerRow = 12;

Answer Cities(const Call& /*call*/) {
  Value cities = Value::Dictionary();
  for (int i = 0; i < std::ssize(kCities); ++i) cities.Set(std::to_string(i + 1), kCities[i]);
  return cities;
}

Value ShowTimes(int screen) {
  Value shows = Value::List();
  for (int day = 1; day <= 3; ++day) {
    const DateTime when = calendar::UtcNow().PlusDays(day);
    const std::string date = fmt::format("{}-{:02}-{:02}", when.year, when.month, when.day);
    for (const int hour : {15, 18, 21}) {
      const int id = 1000 * screen + 100 * day + hour;
      shows.Append(Value::Dictionary({{"id", id},
                                      {"show_id", id},
                                      {"movie_id", kMovie},
                                      {"showtime", fmt::format("{}:30", hour)},
                                      {"date_start", date},
                                      {"date_end", date},
                                      {"api_unique_show_id", fmt::format("show-{}", id)}}));
    }
  }
  return shows;
}

Answer Shows(const Call& call) {
  const int city = call.Number("cityId");
  if (city < 1 || city > std::ssize(kCities) || call.Number("movieId") != kMovie)
    return Value::List();
  Value screens = Value::List();
  int id = 10 * city;
  for (const char* name : kCinemas) {
    const Value cinema = Value::Dictionary({{"id", ++id},
                                            {"name", name},
                                            {"city_id", city},
                                            {"city_name", kCities[city - 1]},
                                            {"address", "1 Market Street"},
                                            {"phone", ""},
                                            {"email", ""}});
    screens.Append(Value::Dictionary({{"id", id},
                                      {"screen", "Screen 1"},
                                      {"movie_id", kMovie},
                                      {"cinema_id", id},
                                      {"cinemas", cinema},
                                      {"showtimes", ShowTimes(id)}}));
  }
  return screens;
}

Value Seat(char row, int number, const std::string& id) {
  const std::string price = row >= 'F' ? "750" : "500";
  return Value::Dictionary({{"rowname", std::string(1, row)},
                            {"seatno", std::to_string(number)},
                            {"completeseatno", id},
                            {"seatprice", price},
                            {"Newseatprice", price},
                            {"moviename", "Iron Meadows"}});
}

Answer HoldReply(Value data) { return Value::Dictionary({{"data", std::move(data)}}); }

}  // namespace

void BookingService::AddRoutes(Routes& routes) {
  const auto guarded = [this](const std::function<Answer(const Call&)>& handler) {
    return [this, handler](const Call& call) {
      return call["authenticationToken"] == token ? handler(call) : Answer(401, "Bad token");
    };
  };
  routes["GET /api/movies/handshake"] = [](const Call&) -> Answer {
    return Value::Dictionary({{"movieId", std::to_string(kMovie)}});
  };
  routes["GET /api/movies/citiesbymovies"] = guarded(Cities);
  routes["GET /api/movies/showsbymovies"] = guarded(Shows);
  routes["GET /api/movies/availableseats"] = guarded(std::bind_front(&BookingService::Seats, this));
  routes["GET /movies/hold-seats"] = guarded(std::bind_front(&BookingService::Hold, this));
  routes["GET /api/movies/enter-holded-seat-record"] = [this](const Call& call) {
    return holds_.contains(call["orderId"]) ? Answer(200, "Recorded") : Answer(404, "No such hold");
  };
  routes["POST /api/movies/place-initial-order"] = std::bind_front(&BookingService::Order, this);
  routes["GET /paymentKorvanth.html"] = [](const Call& call) -> Answer {
    return {200,
            fmt::format("<!doctype html><title>Payment</title><h1>Order {}: {} to pay</h1>"
                        "<p>This is a stand-in on your own machine. It takes no payment.",
                        call.Number("internalId"), call.Number("amount")),
            "text/html"};
  };
}

Answer BookingService::Seats(const Call& call) {
  const std::set<std::string>& held = heldSeats_[call["showId"]];
  Value available = Value::List();
  Value plan = Value::List();
  for (const char row : kRows) {
    std::string line;
    for (int number = 1; number <= kSeatsPerRow; ++number) {
      const bool aisle = number == 3 || number == 9;
      line += fmt::format("[{}_{}]{}a", row, number, aisle ? "_" : "");
      const std::string id = fmt::format("1-1-1-{}-{}", row, number);
      const bool sold = (row * 7 + number / 2 * 5) % 6 == 0;
      if (!sold && !held.contains(id)) available.Append(Seat(row, number, id));
    }
    plan.Append(line);
  }
  return Value::Dictionary(
      {{"availableSeats", available}, {"seatPlan", plan}, {"allSeats", Value::List()}});
}

Answer BookingService::Hold(const Call& call) {
  std::set<std::string>& held = heldSeats_[call["showId"]];
  const std::vector<std::string> seats = strings::Split(call["completeseatno"], ',');
  for (const std::string& seat : seats) {
    if (!held.contains(seat)) continue;
    return HoldReply(Value::Dictionary({{"STATUS", "ERROR"}, {"Message", "That seat is taken"}}));
  }
  held.insert(seats.begin(), seats.end());
  const std::string id = fmt::format("H{}", holds_.size() + 1);
  holds_.insert(id);
  return HoldReply(Value::Dictionary({{"STATUS", "SUCCESS"}, {"InternalOrderId", id}}));
}

Answer BookingService::Order(const Call& call) {
  if (!holds_.contains(call["orderId"])) return {404, "No such hold"};
  return Value::Dictionary({{"orderId", ++orders_}});
}

}  // namespace localServices
