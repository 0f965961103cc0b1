#pragma once

namespace game {

/// The home of the ticket-booking records. It holds no data of its own.
class BookingInterface {
 public:
  static BookingInterface& GetInstance() {
    static BookingInterface instance;
    return instance;
  }
};

}  // namespace game
