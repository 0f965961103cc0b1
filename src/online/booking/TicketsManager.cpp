// The panel, and its first page: city, cinema, date and time.
#include "online/booking/TicketsManager.h"

#include "engine/storage/Json.h"
#include "engine/ui/controls/Dropdown.h"
#include "engine/ui/text/Text.h"
#include "foundation/GameState.h"

namespace game {
namespace {

using Self = TicketsManager;

constexpr std::string_view kNoFilm = "000";

/// "None", and then one entry for each item. The choice stays as far as it can.
template <class Item>
void Offer(Dropdown& dropdown, const std::vector<Item>& items, std::string Item::*label) {
  // Because of this first entry, item n of the list stands at entry n + 1, and the select handlers
  // subtract 1 to get back to it.
  std::vector<std::string> options = {Localized("None")};
  for (const Item& item : items) options.push_back(item.*label);
  // Read before SetOptions replaces the entries. The index is carried over, not the item: with
  // entry 2 chosen, the second item of the new list is asked for.
  const int chosen = dropdown.value();
  dropdown.SetOptions(std::move(options));
  dropdown.SetValue(chosen);
}

}  // namespace

// The request is captured by reference, so a reply is compared with what the field holds when it
// arrives, not when Listen ran. It must be a member that outlives the subscription. Storing a
// newer request in the same field makes the older one's outcome count for nothing.
void TicketsManager::Listen(Event<std::string>& complete, Event<std::string>& failed,
                            const RequestId& awaited, Reply onReply, Failure onFailure) {
  complete.Add(*this, [this, &awaited, onReply](const std::string& body) {
    if (WebClient::Answering(awaited)) (this->*onReply)(body);
  });
  failed.Add(*this, [this, &awaited, onFailure](const std::string& /*error*/) {
    if (onFailure && WebClient::Answering(awaited)) (this->*onFailure)();
  });
}

void TicketsManager::Awake() {
  using Api = TicketsApi;
  instance = this;
  // Without the film or its cities the page says so, or an empty "None" would look like the
  // service's answer.
  Listen(Api::onHandShakeComplete, Api::onHandShakeFailed, citiesRequest_,
         &Self::HandleOnHandShakeComplete, &Self::ShowError);
  Listen(Api::getCityComplete, Api::getCityFailed, citiesRequest_, &Self::OnGetCitiesComplete,
         &Self::ShowError);
  Listen(Api::getMoviesComplete, Api::getMoviesFailed, showsRequest_, &Self::OnGetMoviesComplete,
         &Self::ShowError);
  Listen(Api::getSeatsComplete, Api::getSeatsFailed, seatsRequest_, &Self::OnGetSeatsComplete,
         &Self::OnGetSeatsFailed);
  // Hold, record and order run one after another and share orderRequest_, so changing that one
  // field cuts off whichever of them is under way.
  Listen(Api::getHoldSeatsComplete, Api::getHoldSeatsFailed, orderRequest_,
         &Self::OnHoldSeatsComplete, &Self::OnOrderFailed);
  Listen(Api::getEnterHoldSeatsComplete, Api::getEnterHoldSeatsFailed, orderRequest_,
         &Self::OnEnterHoldSeatsComplete, &Self::OnOrderFailed);
  Listen(Api::postPlaceInitialOrderComplete, Api::postPlaceInitialOrderFailed, orderRequest_,
         &Self::OnPlaceInitialOrderComplete, &Self::OnOrderFailed);
}

void TicketsManager::OpenTicketsMenu() {
  ShowProceedCaption(0);
  ticketsPanel->SetActive(true);
  OpenBookingPage(1);
  if (cityDropDown->value() == 0) ShowNothing();
  // A reopened panel keeps the cities it has; one that never got them tries again from the
  // handshake.
  if (cityList.empty()) citiesRequest_ = TicketsApi::Api().Handshake();
}

void TicketsManager::CloseTicketsMenu() {
  ticketsPanel->SetActive(false);
  ShowNothing();
}

void TicketsManager::OpenBookingPage(int pageNumber) {
  errorText->object().SetActive(false);
  // Page 2 is bookingPage[1]. A number outside 1 to 3 would hide all the pages.
  for (int i = 0; i < std::ssize(bookingPage); ++i) bookingPage[i]->SetActive(i + 1 == pageNumber);
  // Seats that are still being held belong to a choice that is about to change.
  if (pageNumber == 2) orderRequest_ = 0;
}

// Locks dropdowns but never unlocks one: each is locked while the one before it stands at "None".
// Unlocking is left to the select handlers and to the reply with the shows.
void TicketsManager::ShowNothing() {
  errorPanel->SetActive(false);
  dataPanel->SetActive(true);
  if (cityDropDown->value() == 0) cinemaDropDown->interactable = false;
  if (cinemaDropDown->value() == 0) dateDropDown->interactable = false;
  if (dateDropDown->value() == 0) timeDropDown->interactable = false;
}

void TicketsManager::CheckSeatsButtonCondition() {
  // GoToSeatSelection indexes the lists with these values minus 1, so none may stand at "None"
  // when it runs.
  seatsButton->SetActive(cityDropDown->value() > 0 && cinemaDropDown->value() > 0 &&
                         dateDropDown->value() > 0 && timeDropDown->value() > 0);
}

void TicketsManager::HandleOnHandShakeComplete(const std::string& response) {
  // Text that does not parse becomes a default Value, so one test covers both bad JSON and a reply
  // of the wrong shape.
  const Value reply = json::Parse(response).value_or(Value());
  if (!reply.IsDictionary()) return ShowError();
  // With this id no cities are asked for, and the page stays as it is, without an error.
  if (reply["movieId"].Text() == kNoFilm) return;
  // Has to be set before GetCity, which puts it into its query.
  TicketsApi::Api().movieId = reply["movieId"].Text();
  citiesRequest_ = TicketsApi::Api().GetCity();
}

void TicketsManager::OnGetCitiesComplete(const std::string& response) {
  const Value reply = json::Parse(response).value_or(Value());
  if (!reply.IsDictionary()) return ShowError();
  cityList.clear();
  for (const Value::Member& city : reply.members())
    cityList.push_back({city.key, city.value.Text()});
  Offer(*cityDropDown, cityList, &BookingInterface::City::name);
}

void TicketsManager::OnCitySelect() {
  // Entry 3 is cityList[2], and "None" becomes -1.
  const int city = cityDropDown->value() - 1;
  // Cinema, date and time all depend on the city, so all three are locked at once. The cinema
  // opens again when the shows arrive, the other two as the choice before each is made.
  for (const auto& dependent : {cinemaDropDown, dateDropDown, timeDropDown}) {
    dependent->interactable = false;
    if (city >= 0) dependent->SetValue(0);
  }
  if (city >= 0) {
    errorPanel->SetActive(false);
    // Choosing another city overwrites showsRequest_, so a slow reply for the former city is
    // ignored.
    showsRequest_ = TicketsApi::Api().GetMovies(cityList.at(city).id);
  }
  CheckSeatsButtonCondition();
}

void TicketsManager::OnGetMoviesComplete(const std::string& response) {
  const auto cinemas = ParseShows(response);
  if (!cinemas) return ShowError();
  errorPanel->SetActive(false);
  // The choice may have gone back to "None" while the request ran; the cinemas then stay locked.
  if (cityDropDown->value() > 0) cinemaDropDown->interactable = true;
  // The list and the dropdown's entries must change together, since OnCinemaSelect uses the value
  // of one as an index into the other.
  cinemaList = *cinemas;
  Offer(*cinemaDropDown, cinemaList, &BookingInterface::Cinema::name);
}

void TicketsManager::OnCinemaSelect() {
  const int cinema = cinemaDropDown->value() - 1;
  dateDropDown->interactable = cinema >= 0;
  if (cinema < 0) {
    timeDropDown->interactable = false;
  } else {
    datesList = ShowsByDate(cinemaList.at(cinema));
    Offer(*dateDropDown, datesList, &ShowDay::date);
    // Offer has kept the old index, which would now mean a date of another cinema, so date and
    // time both return to "None".
    dateDropDown->SetValue(0);
    timeDropDown->SetValue(0);
  }
  CheckSeatsButtonCondition();
}

void TicketsManager::OnDateSelect() {
  const int date = dateDropDown->value() - 1;
  timeDropDown->interactable = date >= 0;
  if (date >= 0) {
    // Reset before Offer, which would otherwise carry the index of a time on the former date into
    // the new list.
    timeDropDown->SetValue(0);
    // The position tells shows apart, not the text: when two screens share a time it is listed
    // twice, and DecodeShowTimesData indexes this same list.
    Offer(*timeDropDown, datesList.at(date).shows, &BookingInterface::ShowTime::showTime);
  }
  CheckSeatsButtonCondition();
}

}  // namespace game
