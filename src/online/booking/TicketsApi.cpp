/*
 * Builds the requests of the booking service and sends them, each with its own pair of events for
 * success and failure. Addresses and credentials are looked up in the settings at each call. From
 * the seat hold onward the requests take their data from one Order, which the caller completes as
 * it goes: the hold needs the show and the seats, the later requests also the orderId from the
 * hold's reply.
 */
#include "online/booking/TicketsApi.h"

#include "engine/net/Encoding.h"
#include "engine/storage/Settings.h"

namespace game {
namespace {

constexpr std::string_view kApi = "booking.apiAddress";
constexpr std::string_view kWeb = "booking.webAddress";
constexpr const char* kCustomerName = "Guest";

// The base is the name of a setting, not an address. Without a query the result ends at the path,
// with no question mark.
std::string Address(std::string_view base, std::string_view path, const http::Fields& query = {}) {
  return fmt::format("{}{}{}{}", settings::Get(base), path, query.empty() ? "" : "?",
                     encoding::Query(query));
}

// The requests to kApi after the handshake carry this; the two sent to kWeb carry User() instead.
http::Fields::value_type Token() {
  return {"authenticationToken", settings::Get("booking.authToken")};
}

http::Fields::value_type User() { return {"userId", settings::Get("booking.userId")}; }

}  // namespace

// Sends neither token nor query. Its reply supplies the movieId that GetCity and GetMovies put
// into theirs, so it has to come first.
RequestId TicketsApi::Handshake() {
  return Send(
      {http::Get(Address(kApi, "/api/movies/handshake")), onHandShakeComplete, onHandShakeFailed});
}

RequestId TicketsApi::GetCity() {
  const http::Fields query = {Token(), {"movieId", movieId}};
  return Send({http::Get(Address(kApi, "/api/movies/citiesbymovies", query)), getCityComplete,
               getCityFailed});
}

RequestId TicketsApi::GetMovies(const std::string& cityId) {
  const http::Fields query = {Token(), {"movieId", movieId}, {"cityId", cityId}};
  return Send({http::Get(Address(kApi, "/api/movies/showsbymovies", query)), getMoviesComplete,
               getMoviesFailed});
}

RequestId TicketsApi::GetSeats(const std::string& cinemaId, const std::string& showId) {
  const http::Fields query = {Token(), {"showId", showId}, {"cinemaId", cinemaId}};
  return Send({http::Get(Address(kApi, "/api/movies/availableseats", query)), getSeatsComplete,
               getSeatsFailed});
}

// Reads the cinema, the show and the seats of the order. The orderId need not be set yet, as the
// reply to this request supplies it.
RequestId TicketsApi::GetHoldSeats(const Order& order) {
  const http::Fields query = {{"cinemaId", order.cinemaId},
                              {"showId", order.showId},
                              {"completeseatno", order.seats},
                              Token()};
  // This path alone has no "/api".
  return Send({http::Get(Address(kApi, "/movies/hold-seats", query)),
               getHoldSeatsComplete,
               getHoldSeatsFailed,
               {},
               "GetHoldSeatsForTickets Error"});
}

// Needs the orderId of a successful hold, and must describe the same seats as that hold did.
RequestId TicketsApi::GetEnterHoldSeats(const Order& order) {
  const http::Fields query = {{"cinemaId", order.cinemaId},   {"showId", order.showId},
                              {"noOfSeats", order.noOfSeats}, {"orderId", order.orderId},
                              {"showDate", order.showDate},   {"showTime", order.showTime},
                              {"seats", order.seats},         User()};
  return Send({http::Get(Address(kWeb, "/api/movies/enter-holded-seat-record", query)),
               getEnterHoldSeatsComplete,
               getEnterHoldSeatsFailed,
               {},
               "GetEnterHoldSeatsForTickets Error"});
}

RequestId TicketsApi::PostPlaceInitialOrder(const Order& order) {
  // The hold's id goes out twice, as orderRefNum and as orderId. The order's own number does not
  // exist yet; it comes with the reply.
  const http::Fields form = {{"amount", order.amount},
                             {"orderRefNum", order.orderId},
                             {"cityId", order.cityId},
                             {"orderId", order.orderId},
                             {"cinemaId", order.cinemaId},
                             {"numberOfSeats", order.noOfSeats},
                             {"seats", order.seats},
                             {"movieName", order.movieName},
                             {"showTime", order.showTime},
                             {"showDate", order.showDate},
                             {"showUniqueId", order.showId},
                             {"fullName", kCustomerName},
                             {"customerAddressId", settings::Get("booking.customerAddressId")},
                             User()};
  return Send({http::PostForm(Address(kWeb, "/api/movies/place-initial-order"), form),
               postPlaceInitialOrderComplete,
               postPlaceInitialOrderFailed,
               {},
               "PostPlaceInitialOrder Error"});
}

std::string TicketsApi::PaymentAddress(const Order& order, std::string placedOrderId,
                                       std::string mode, std::string email, std::string phone) {
  // Two ids are in play: orderId is the hold's, joined to the cinema, and internalId is the one
  // from the reply to PostPlaceInitialOrder. A hold "77" in cinema "5" gives the orderId "77_5".
  return Address(kWeb, "/paymentKorvanth.html",
                 {{"amount", order.amount},
                  {"orderId", order.orderId + "_" + order.cinemaId},
                  {"internalId", placedOrderId},
                  {"mode", mode},
                  {"email", email},
                  {"phone", phone}});
}

}  // namespace game
