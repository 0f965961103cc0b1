/*
 * Shows one seat as a coloured cell and turns taps on it into choices. Assigning a seat drops any
 * earlier choice; a tap flips the choice, recolours the cell and reports seat and new state to
 * TicketsManager, which keeps the list of chosen seats.
 */
#include "online/booking/SeatPrefab.h"

#include "engine/core/Strings.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "menus/hub/GUIManager.h"
#include "online/booking/TicketsManager.h"

namespace game {
namespace {

using Status = BookingInterface::SeatData::Status;

constexpr Color kChosen = Color::Bytes(128, 0, 128);

}  // namespace

void SeatPrefab::AssignRowTitle(std::string_view title) { rowText->text = strings::ToUpper(title); }

void SeatPrefab::AssignSeatData(BookingInterface::SeatData seat) {
  seatData = std::move(seat);
  selected = false;
  SetImageColor();
}

void SeatPrefab::SetImageColor() {
  if (seatData.inGameSeatStatus == Status::Available) {
    seatImage->color = selected ? kChosen : colors::kGreen;
  } else {
    seatImage->color = seatData.inGameSeatStatus == Status::Gap ? colors::kClear : colors::kRed;
  }
}

void SeatPrefab::SeatClicked() {
  if (GUIManager::instance) GUIManager::instance->ButtonClick();
  // Taken seats and gaps stop here, so this cell reports nothing but Available seats.
  if (seatData.inGameSeatStatus != Status::Available || !seatImage) return;
  selected = !selected;
  SetImageColor();
  TicketsManager::instance->ChooseSeat(seatData, selected);
}

}  // namespace game
