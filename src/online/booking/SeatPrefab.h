#pragma once

#include "foundation/Common.h"
#include "online/booking/BookingInterface.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

/// One cell of the seat map: a seat, a gap, or a row's title.
class SeatPrefab final : public Component {
 public:
  Handle<Image> seatImage;
  Handle<Text> rowText;

  void AssignRowTitle(std::string_view title);
  void AssignSeatData(BookingInterface::SeatData seat);
  void SeatClicked();

 private:
  void SetImageColor();

  BookingInterface::SeatData seatData;
  bool selected = false;
};

}  // namespace game
