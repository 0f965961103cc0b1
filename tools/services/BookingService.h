#pragma once

#include <set>

#include "services/Service.h"

namespace localServices {

/// A few made-up cinemas that show one film. It holds seats and takes orders, but no payment.
class BookingService {
 public:
  const std::string token = MakeSecret();

  void AddRoutes(Routes& routes);

 private:
  Answer Seats(const Call& call);
  Answer Hold(const Call& call);
  Answer Order(const Call& call);

  std::map<std::string, std::set<std::string>> heldSeats_;  ///< By show.
  std::set<std::string> holds_;
  int orders_ = 0;
};

}  // namespace localServices
