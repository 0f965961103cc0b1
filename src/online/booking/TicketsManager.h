#pragma once

#include <array>

#include "online/booking/BookingReplies.h"
#include "online/booking/TicketsApi.h"

namespace engine {
class Dropdown;
class InputField;
class Text;
}  // namespace engine

namespace game {

/// The booking screens: choose a show, pick seats, have them held and ordered, then pay in the
/// browser. Its object must stay shown, and also carries the SeatScroller.
class TicketsManager final : public Component {
 public:
  static inline Handle<TicketsManager> instance;

  Handle<Object> ticketsPanel;
  std::array<Handle<Object>, 3> bookingPage;

  // The first page. Entry 0 of each dropdown is "None".
  Handle<Object> errorPanel, dataPanel;
  Handle<Dropdown> cityDropDown, cinemaDropDown, dateDropDown, timeDropDown;
  Handle<Object> seatsButton;

  // The other two. The first text below an error panel shows the message.
  Handle<Object> loadingPanel2, errorPanel2;
  Handle<Text> proceedButtonText;
  Handle<Object> loadingPanel3, errorPanel3, dataPanel3;

  // The payment panel.
  Handle<Object> webViewPanel;
  Handle<InputField> mobileField, emailField;
  Handle<Text> errorText;

  void OpenTicketsMenu();
  void CloseTicketsMenu();
  void CloseWebView() { webViewPanel->SetActive(false); }
  /// Counted from 1.
  void OpenBookingPage(int pageNumber);
  static void ShowTicketsWebView(std::string_view url);

  void OnCitySelect();
  void OnCinemaSelect();
  void OnDateSelect();
  void OnTimeSelect() { CheckSeatsButtonCondition(); }

  void GoToSeatSelection();
  void ChooseSeat(const BookingInterface::SeatData& seat, bool chosen);
  void GoToProceedPayment();
  void PayWithCreditCard() { Pay("MIGS"); }
  void PayWithJazzCash() { Pay("MWALLET"); }

 private:
  using Reply = void (TicketsManager::*)(const std::string& body);
  using Failure = void (TicketsManager::*)();

  void Awake() override;
  void Start() override;

  /// Only the outcome of the request that `awaited` names at the time gets through.
  void Listen(Event<std::string>& complete, Event<std::string>& failed, const RequestId& awaited,
              Reply onReply, Failure onFailure);

  void HandleOnHandShakeComplete(const std::string& response);
  void OnGetCitiesComplete(const std::string& response);
  void OnGetMoviesComplete(const std::string& response);
  void ShowNothing();
  void ShowError() { errorPanel->SetActive(true); }
  void CheckSeatsButtonCondition();

  void DecodeShowTimesData();
  void ShowProceedCaption(std::size_t seatCount);
  void OnGetSeatsComplete(const std::string& response);
  void OnGetSeatsFailed();
  void OnHoldSeatsComplete(const std::string& response);
  void OnEnterHoldSeatsComplete(const std::string& response);
  void OnPlaceInitialOrderComplete(const std::string& response);
  void OnOrderFailed();
  void Pay(std::string mode);

  std::vector<BookingInterface::City> cityList;
  std::vector<BookingInterface::Cinema> cinemaList;
  std::vector<ShowDay> datesList;
  std::vector<BookingInterface::SeatData> selectedSeatList;  ///< In the order of the taps.
  TicketsApi::Order order_;
  std::string finalOrderID;

  RequestId citiesRequest_ = 0;
  RequestId showsRequest_ = 0;
  RequestId seatsRequest_ = 0;
  RequestId orderRequest_ = 0;  ///< The hold, its record and the order follow one another.
};

}  // namespace game
