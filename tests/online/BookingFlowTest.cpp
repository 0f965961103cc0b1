// Cinema tickets through the menu's own screens, against the stand-in service on a real socket.
#include <regex>

#include "engine/core/Strings.h"
#include "engine/platform/Device.h"
#include "engine/services/LocalAds.h"
#include "engine/ui/controls/Dropdown.h"
#include "engine/ui/text/Text.h"
#include "menus/MenuTest.h"
#include "online/Recorder.h"
#include "online/booking/TicketsManager.h"
#include "services/Server.h"

namespace game {
namespace {

// Drives the ticket pages by taps and typing while the requests go to a local server. The helpers
// take a buyer up to the chosen seats, and each test goes on from there. An ASSERT that fails
// inside a helper leaves only that helper, not the test that called it.
class BookingFlowTest : public MenuTest {
 protected:
  // Members are built before this body runs, so the server already has its settings to give, and
  // they are in place before any menu opens. The URL opener collects pages in opened instead of
  // showing them.
  BookingFlowTest() {
    for (const auto& [key, value] : server.Settings()) settings::Set(key, value);
    // No ad network has anything to show, so that no interstitial covers the seats.
    localAds::FirstNetwork().canShow = false;
    localAds::SecondNetwork().canShow = false;
    device::SetUrlOpener([this](std::string_view url) { opened.emplace_back(url); });
  }

  // Keeps stepping the game while it waits, as replies come over a socket and take an unknown
  // number of frames. Returns false if the time runs out first.
  bool Until(const std::function<bool()>& condition) {
    return Await([this] { Step(); }, condition);
  }

  // Needs the show page to be open. Hidden lists are searched too, so a list can be examined
  // before it is offered.
  static Dropdown& Choice(std::string_view name) {
    for (Dropdown* list : Hand::Find("ShowPage")->GetAllInChildren<Dropdown>(Hidden::Include)) {
      if (list->object().name() == name) return *list;
    }
    throw std::runtime_error("no such list");
  }

  /// Picks the first entry of each list as soon as it is offered.
  void ChooseAShow() {
    if (Hand::CanTap("Tickets")) {
      ASSERT_TRUE(hand.Tap("Tickets"));
    } else {
      TicketsManager::instance->OpenTicketsMenu();
    }
    // The order matters, as each list depends on the choices before it. Entry 0 is "None", so more
    // than one option means that real entries have arrived, and index 1 is the first of them.
    for (const char* list : {"City", "Cinema", "Date", "Time"}) {
      ASSERT_TRUE(Until([&] {
        return TicketsManager::instance && Choice(list).options().size() > 1 &&
               Choice(list).interactable;
      })) << list;
      ASSERT_TRUE(hand.Choose(fmt::format("ShowPage/{}", list), 1)) << list;
    }
  }

  // The button's label carries the number of chosen seats in brackets. Without a button the text
  // returned holds no number, so a comparison with a count fails instead of reading a null object.
  static std::string Proceed() {
    Object* button = Hand::Find("SeatPage/Proceed");
    return button ? button->GetInChildren<Text>()->text : "(hidden)";
  }

  /// Taps seats of the map in order until that many are chosen.
  void ChooseSeats(std::size_t count) {
    ASSERT_TRUE(Until([] { return Hand::Find("SeatMap/RowTitle") != nullptr; }));
    Object& content = *Hand::Find("SeatMap/Content");
    for (Object* cell : content.children()) {
      // Checked before each tap: for two seats the label goes to (1), then (2), and the next cell
      // ends the loop.
      if (strings::Contains(Proceed(), fmt::format("({})", count))) return;
      // A seat has something after the five characters of "Seat "; a cell with nothing there is
      // passed over.
      if (cell->name().starts_with("Seat ") && cell->name().size() > 5) {
        ASSERT_TRUE(hand.Tap(*cell));
      }
    }
    // Covers a count reached on the very last cell as well as a map with too few seats.
    ASSERT_TRUE(strings::Contains(Proceed(), fmt::format("({})", count))) << Proceed();
  }

  localServices::Server server{{}};
  std::vector<std::string> opened;
};

TEST_F(BookingFlowTest, ABuyerPicksAShowAndSeatsHoldsThemOrdersAndReachesThePaymentPage) {
  OpenMenu();
  ChooseAShow();
  ASSERT_TRUE(hand.Tap("ShowPage/Seats"));
  ChooseSeats(2);
  ASSERT_TRUE(hand.Tap("SeatPage/Proceed"));
  // Paying is offered only after the replies to the hold and the order, so it has to be waited
  // for.
  ASSERT_TRUE(Until([] { return Hand::CanTap("Held/Pay"); }));
  ASSERT_TRUE(hand.Tap("Held/Pay"));
  ASSERT_TRUE(hand.Type("Payment/Mobile", "0300 1234567"));
  ASSERT_TRUE(hand.Type("Payment/Email", "buyer@mail.example"));
  ASSERT_TRUE(hand.Tap("Payment/Card"));

  ASSERT_EQ(opened.size(), 1u);
  const std::string& page = opened[0];
  EXPECT_TRUE(page.starts_with(server.address() + "/paymentKorvanth.html?amount=")) << page;
  // What the buyer typed is percent-encoded in the address: @ becomes %40 and the space becomes
  // %20.
  EXPECT_TRUE(strings::Contains(page, "&mode=MIGS&email=buyer%40mail.example&phone=0300%201234567"))
      << page;
  // The order's own id, and the hold's joined to the cinema's.
  EXPECT_TRUE(std::regex_search(page, std::regex("&orderId=[^&_]+_[0-9]+&internalId=[0-9]+&")))
      << page;
  EXPECT_FALSE(Hand::Find("Payment"));
}

// Goes from the last list back to the first, setting each to "None" and then choosing again, so
// every list is shown to be needed for the seats button.
TEST_F(BookingFlowTest, NoneAfterAllFourChoicesTakesTheSeatsButtonAway) {
  OpenMenu();
  ChooseAShow();
  ASSERT_TRUE(Hand::CanTap("ShowPage/Seats"));
  for (const char* list : {"Time", "Date", "Cinema", "City"}) {
    ASSERT_TRUE(hand.Choose(fmt::format("ShowPage/{}", list), 0)) << list;
    EXPECT_FALSE(Hand::Find("ShowPage/Seats")) << list;
    ASSERT_TRUE(hand.Choose(fmt::format("ShowPage/{}", list), 1)) << list;
    ASSERT_TRUE(Until([&] { return Choice("Time").options().size() > 1; }));
    for (const char* again : {"Cinema", "Date", "Time"}) {
      // Lists that have fallen back to "None" are chosen again from Cinema to Time; those that
      // kept their choice are left alone.
      if (Choice(again).value() == 0) {
        ASSERT_TRUE(Until([&] { return Choice(again).interactable; })) << again;
        ASSERT_TRUE(hand.Choose(fmt::format("ShowPage/{}", again), 1)) << again;
      }
    }
    ASSERT_TRUE(Hand::CanTap("ShowPage/Seats")) << list;
  }
}

TEST_F(BookingFlowTest, AHoldThatOutlivesAReturnToTheSeatsGoesNoFurther) {
  OpenMenu();
  ChooseAShow();
  ASSERT_TRUE(hand.Tap("ShowPage/Seats"));
  ChooseSeats(1);
  int held = 0;
  int placed = 0;
  // The handlers count replies to the hold and to the order separately, to show that the first
  // arrives and the second never follows. They are added after the show is chosen, when the
  // manager exists.
  TicketsApi::getHoldSeatsComplete.Add(*TicketsManager::instance,
                                       [&](const std::string&) { ++held; });
  TicketsApi::postPlaceInitialOrderComplete.Add(*TicketsManager::instance,
                                                [&](const std::string&) { ++placed; });
  ASSERT_TRUE(hand.Tap("SeatPage/Proceed"));
  // Goes back at once, while the hold is still on its way; its reply comes in after the order page
  // has been left.
  ASSERT_TRUE(hand.Tap("OrderPage/Previous"));
  ASSERT_TRUE(Until([&] { return held == 1; }));
  StepFor(0.5f);
  // An event that must not happen needs the full wait: the result is false only if a whole second
  // passes without an order.
  EXPECT_TRUE(Await([this] { Step(); }, [&] { return placed > 0; }, 1.0) == false);
  EXPECT_FALSE(Hand::Find("OrderPage"));
  EXPECT_TRUE(opened.empty());
  EXPECT_TRUE(Hand::CanTap("SeatPage/Proceed"));
}

TEST_F(BookingFlowTest, AFilmOrCitiesThatCannotBeHadShowAConnectionErrorAndNoEmptyChoice) {
  const std::string film = Recorder::Reply(200, R"({"movieId":"492"})");
  const std::string error = "Connection Error|";
  OpenMenu();
  int replies = 0;
  // A request ends in either its complete or its failed event, so the sum of all four tells how
  // many replies are in.
  for (auto* outcome : {&TicketsApi::onHandShakeComplete, &TicketsApi::onHandShakeFailed,
                        &TicketsApi::getCityComplete, &TicketsApi::getCityFailed}) {
    outcome->Add(*TicketsManager::instance, [&](const std::string&) { ++replies; });
  }
  // The first three rows fail at the film, so cities are not asked for and one request is
  // expected. The other four have a good film and make two.
  for (const auto& [handshake, cities] : std::vector<std::pair<std::string, std::string>>{
           {Recorder::Reply(500, R"({"movieId":"492"})"), ""},
           {Recorder::Reply(200, "not json"), ""},
           {"", ""},
           {film, Recorder::Reply(503, R"({"1":"Harbour"})")},
           {film, Recorder::Reply(200, "\x89PNG\r\n")},
           {film, Recorder::Reply(200, "[]")},
           {film, Recorder::Reply(200, "{}")}}) {
    Recorder api(cities);
    // The first request gets the handshake reply, and the one after it gets the cities given to
    // the constructor.
    api.Answer(0, handshake);
    settings::Set("booking.apiAddress", api.address());
    replies = 0;
    TicketsManager::instance->OpenTicketsMenu();
    // An error left by the row before must be gone as soon as the page opens again.
    EXPECT_FALSE(strings::Contains(ShownTexts("ShowPage"), error));
    const int asked = cities.empty() ? 1 : 2;
    // The page is judged once the last reply has come back, however long the service takes.
    ASSERT_TRUE(Until([&] { return replies == asked; })) << handshake << cities;
    // Gives a surplus request time to arrive before the requests are counted.
    StepFor(0.3f);
    EXPECT_EQ(api.requests().size(), static_cast<std::size_t>(asked)) << handshake << cities;
    // A service that answers it has no city leaves "None" alone, without an error.
    const bool answered = cities == Recorder::Reply(200, "{}");
    EXPECT_EQ(strings::Contains(ShownTexts("ShowPage"), error), !answered) << handshake << cities;
    EXPECT_EQ(Choice("City").options().size(), 1u);
    TicketsManager::instance->CloseTicketsMenu();
  }
  // Here nothing listens at the address, so the connection itself fails and there is no reply to
  // read.
  settings::Set("booking.apiAddress",
                "http://127.0.0.1:" + std::to_string(Recorder::RefusingPort()));
  TicketsManager::instance->OpenTicketsMenu();
  EXPECT_TRUE(Until([&] { return strings::Contains(ShownTexts("ShowPage"), error); }));
  // Opened again with the service back, the page asks again and offers its cities.
  TicketsManager::instance->CloseTicketsMenu();
  settings::Set("booking.apiAddress", server.address());
  TicketsManager::instance->OpenTicketsMenu();
  EXPECT_FALSE(strings::Contains(ShownTexts("ShowPage"), error));
  EXPECT_TRUE(Until([] { return Choice("City").options().size() > 1; }));
  EXPECT_FALSE(strings::Contains(ShownTexts("ShowPage"), error));
}

// The order id must be a whole number in the JSON: the text "12", the fraction 1.5, a missing id,
// an empty body and a 502 all end in the same error.
TEST_F(BookingFlowTest, AnOrderReplyWithoutAWholeOrderIdIsAConnectionError) {
  for (const std::string& order :
       {Recorder::Reply(200, R"({"orderId":"12"})"), Recorder::Reply(200, R"({"orderId":1.5})"),
        Recorder::Reply(200, "{}"), Recorder::Reply(200, ""), Recorder::Reply(502, "")}) {
    // The hold record and the order go to the web site, which this one stands in for.
    Recorder site(order);
    // The hold record comes first and succeeds, so that only the order, the second request, can
    // cause the error.
    site.Answer(0, Recorder::Reply(200, "{}"));
    settings::Set("booking.webAddress", site.address());
    OpenMenu();
    ChooseAShow();
    ASSERT_TRUE(hand.Tap("ShowPage/Seats"));
    ChooseSeats(1);
    ASSERT_TRUE(hand.Tap("SeatPage/Proceed"));
    ASSERT_TRUE(Until([] { return Hand::Find("OrderPage/Error") != nullptr; })) << order;
    EXPECT_EQ(ShownTexts("OrderPage/Error").find("Connection Error|") != std::string::npos, true)
        << ShownTexts("OrderPage/Error");
    EXPECT_FALSE(Hand::Find("Held/Pay"));
    // Exactly two requests: the order is not sent again after its reply is turned down.
    EXPECT_EQ(site.requests().size(), 2u);
  }
}

}  // namespace
}  // namespace game
