#pragma once

#include <string>
#include <vector>

namespace game {

/// The home of the ticket-booking records. It holds no data of its own.
class BookingInterface {
 public:
  struct City {
    std::string id;
    std::string name;
  };

  struct ShowTime {
    int id = 0;
    int movieID = 0;
    int showID = 0;
    std::string dateStart;  ///< As the buyer sees it, as is showTime.
    std::string dateEnd;
    std::string showTime;
    std::string apiUniqueShowID;
  };

  struct Screen {
    int id = 0;
    std::string screen;
    int cinemaID = 0;
    int movieID = 0;
    std::vector<ShowTime> showsList;
  };

  struct Cinema {
    int id = 0;
    std::string name;
    int cityID = 0;
    std::string cityName;
    std::string address;
    std::string phone;
    std::string email;
    std::vector<Screen> screensList;
  };

  /// One cell of a hall's plan.
  struct SeatData {
    enum class Status { Gap = -1, Unavailable, Available };

    std::string rowname;
    std::string seatno;
    std::string completeseatno;  ///< The seat's id at the service.
    int seatprice = 0;
    std::string moviename;
    Status inGameSeatStatus = Status::Gap;
  };

  static BookingInterface& GetInstance() {
    static BookingInterface instance;
    return instance;
  }
};

}  // namespace game
