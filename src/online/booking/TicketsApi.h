#pragma once

#include "online/WebClient.h"

namespace game {

/// The client of the cinema booking service. It sends, and reads no reply.
class TicketsApi final : public WebClient {
 public:
  /// What the requests after the seat map say about the seats being bought.
  struct Order {
    std::string cinemaId;
    std::string cityId;
    std::string showId;
    std::string showDate;
    std::string showTime;
    std::string movieName;
    std::string seats;  ///< Their ids, joined by commas.
    std::string noOfSeats;
    std::string amount;
    std::string orderId;  ///< The service's own id of the hold.
  };

  /// Made on first use.
  static TicketsApi& Api() { return FindOrMake(instance, "TicketsApi"); }

  // Each with the reply, or the error text.
  static inline Event<std::string> onHandShakeComplete, onHandShakeFailed;
  static inline Event<std::string> getCityComplete, getCityFailed;
  static inline Event<std::string> getMoviesComplete, getMoviesFailed;
  static inline Event<std::string> getSeatsComplete, getSeatsFailed;
  static inline Event<std::string> getHoldSeatsComplete, getHoldSeatsFailed;
  static inline Event<std::string> getEnterHoldSeatsComplete, getEnterHoldSeatsFailed;
  static inline Event<std::string> postPlaceInitialOrderComplete, postPlaceInitialOrderFailed;

  std::string movieId = "492";  ///< The handshake replaces it.

  RequestId Handshake();
  RequestId GetCity();
  RequestId GetMovies(const std::string& cityId);
  RequestId GetSeats(const std::string& cinemaId, const std::string& showId);
  RequestId GetHoldSeats(const Order& order);
  /// The service has no request that releases seats, so this holds them once more.
  RequestId UnHoldSeats(const Order& order) { return GetHoldSeats(order); }
  RequestId GetEnterHoldSeats(const Order& order);
  RequestId PostPlaceInitialOrder(const Order& order);

  /// The page on which the buyer pays, in the browser.
  static std::string PaymentAddress(const Order& order, std::string placedOrderId, std::string mode,
                                    std::string email, std::string phone);

 private:
  friend void sharedState::ResetOnline();

  static inline Handle<TicketsApi> instance;
};

}  // namespace game
