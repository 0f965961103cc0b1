// The seat page, the order and the payment.
#include "engine/core/Strings.h"
#include "engine/platform/Device.h"
#include "engine/storage/Json.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/controls/Dropdown.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/text/Text.h"
#include "foundation/GameState.h"
#include "online/booking/SeatScroller.h"
#include "online/booking/TicketsManager.h"

namespace game {
namespace {

constexpr std::string_view kMobileKey = "payMobile";
constexpr std::string_view kEmailKey = "payEmail";

void ShowMessage(Object& errorPanel, std::string message) {
  errorPanel.GetInChildren<Text>()->text = std::move(message);
  errorPanel.SetActive(true);
}

}  // namespace

void TicketsManager::Start() {
  for (const auto& hidden : {ticketsPanel, seatsButton, webViewPanel}) hidden->SetActive(false);
  ShowProceedCaption(0);
  errorText->object().SetActive(false);
  // The contact details that Pay stored last time.
  mobileField->SetText(prefs::GetString(kMobileKey));
  emailField->SetText(prefs::GetString(kEmailKey));
}

void TicketsManager::ShowProceedCaption(std::size_t seatCount) {
  proceedButtonText->text = Localized("Proceed To Payment") + " ";
  if (seatCount > 0) proceedButtonText->text += fmt::format("({})", seatCount);
  // Without seats the caption is only dimmed; it is GoToProceedPayment that refuses to go on.
  proceedButtonText->color = colors::kBlack.WithAlpha(seatCount > 0 ? 1.0f : 0.5f);
}

// Copies the chosen show into order_, from which the later requests take it. Cinema, date and time
// must all be chosen: date entry 2 is datesList[1], while "None" would become index -1 and make
// at() throw.
void TicketsManager::DecodeShowTimesData() {
  const BookingInterface::Cinema& cinema = cinemaList.at(cinemaDropDown->value() - 1);
  const BookingInterface::ShowTime& show =
      datesList.at(dateDropDown->value() - 1).shows.at(timeDropDown->value() - 1);
  order_.cinemaId = std::to_string(cinema.id);
  order_.cityId = std::to_string(cinema.cityID);
  order_.showId = show.apiUniqueShowID;
  order_.showDate = show.dateStart;
  order_.showTime = show.showTime;
}

void TicketsManager::GoToSeatSelection() {
  ShowProceedCaption(0);
  DecodeShowTimesData();
  OpenBookingPage(2);
  loadingPanel2->SetActive(true);
  errorPanel2->SetActive(false);
  object().Require<SeatScroller>().ClearScrollView();
  // Emptied along with the cells, or seats picked for the former show would be ordered under the
  // new showId.
  selectedSeatList.clear();
  seatsRequest_ = TicketsApi::Api().GetSeats(order_.cinemaId, order_.showId);
}

void TicketsManager::OnGetSeatsComplete(const std::string& response) {
  const std::optional<SeatGrid> grid = SeatGrid::Parse(response);
  // No grid means the reply could not be read; a grid of width 0 is a proper reply without seats.
  // Each case has its own message.
  if (!grid) return OnGetSeatsFailed();
  loadingPanel2->SetActive(false);
  if (grid->width() == 0) return ShowMessage(*errorPanel2, Localized("No Seats Available!"));
  object().Require<SeatScroller>().populateScrollView(*grid);
}

void TicketsManager::OnGetSeatsFailed() {
  ShowMessage(*errorPanel2, Localized("Connection Error!"));
}

void TicketsManager::ChooseSeat(const BookingInterface::SeatData& seat, bool chosen) {
  // Row and number identify a seat. Taking it out first keeps it from being listed twice, and
  // makes dropping a seat that is not listed harmless.
  std::erase_if(selectedSeatList, [&](const BookingInterface::SeatData& other) {
    return other.rowname == seat.rowname && other.seatno == seat.seatno;
  });
  if (chosen) selectedSeatList.push_back(seat);
  ShowProceedCaption(selectedSeatList.size());
}

void TicketsManager::GoToProceedPayment() {
  // The call to front() below needs at least one seat.
  if (selectedSeatList.empty()) return;
  std::int64_t amount = 0;
  // order_ outlives one attempt, so the ids of an earlier one would stay in front of the new ones.
  order_.seats.clear();
  for (const BookingInterface::SeatData& seat : selectedSeatList) {
    // The comma is added only once there is text before it: ids 11 and 12 give "11,12".
    order_.seats += (order_.seats.empty() ? "" : ",") + seat.completeseatno;
    amount += seat.seatprice;
  }
  order_.amount = std::to_string(amount);
  order_.noOfSeats = std::to_string(selectedSeatList.size());
  order_.movieName = selectedSeatList.front().moviename;

  OpenBookingPage(3);
  loadingPanel3->SetActive(true);
  errorPanel3->SetActive(false);
  dataPanel3->SetActive(false);
  // Starts the chain of hold, record and order. Each success handler sends the next request and
  // stores it in orderRequest_, so a return to page 2 ends the chain wherever it stands.
  orderRequest_ = TicketsApi::Api().GetHoldSeats(order_);
}

void TicketsManager::OnHoldSeatsComplete(const std::string& response) {
  const Value data = json::Parse(response).value_or(Value())["data"];
  const std::string status = data["STATUS"].Text();
  // Without a SUCCESS the id is emptied, so that of an earlier hold cannot be used again. A
  // SUCCESS with an empty id counts as a failure too.
  order_.orderId = status == "SUCCESS" ? data["InternalOrderId"].Text() : "";
  if (!order_.orderId.empty()) {
    orderRequest_ = TicketsApi::Api().GetEnterHoldSeats(order_);
    return;
  }
  OnOrderFailed();
  // Must follow OnOrderFailed, which writes the general message that the service's own words
  // replace here.
  if (status == "ERROR" && data.Has("Message")) ShowMessage(*errorPanel3, data["Message"].Text());
}

// The body is not read; that the request succeeded is enough to go on and place the order.
void TicketsManager::OnEnterHoldSeatsComplete(const std::string& /*response*/) {
  orderRequest_ = TicketsApi::Api().PostPlaceInitialOrder(order_);
}

void TicketsManager::OnPlaceInitialOrderComplete(const std::string& response) {
  const Value id = json::Parse(response).value_or(Value())["orderId"];
  // Only an integer id counts as a placed order. Pay later sends it along as the internalId.
  if (!id.IsInteger()) return OnOrderFailed();
  finalOrderID = id.Text();
  loadingPanel3->SetActive(false);
  dataPanel3->SetActive(true);
  errorPanel3->SetActive(false);
}

// Ends the chain for a failed request at any of its three steps, and also for a hold or an order
// whose reply gives no usable id.
void TicketsManager::OnOrderFailed() {
  ShowMessage(*errorPanel3, Localized("Connection Error"));
  dataPanel3->SetActive(false);
  loadingPanel3->SetActive(false);
}

void TicketsManager::ShowTicketsWebView(std::string_view url) { device::OpenUrl(url); }

void TicketsManager::Pay(std::string mode) {
  const std::string& mobile = mobileField->text();
  const std::string& email = emailField->text();
  const bool valid = strings::CharacterCount(mobile) >= 2 && strings::Contains(email, "@") &&
                     strings::Contains(email, ".");
  errorText->object().SetActive(!valid);
  if (!valid) return;
  ShowTicketsWebView(
      TicketsApi::PaymentAddress(order_, finalOrderID, std::move(mode), email, mobile));
  CloseWebView();
  prefs::SetString(kMobileKey, mobile);
  prefs::SetString(kEmailKey, email);
  prefs::Flush();
}

}  // namespace game
