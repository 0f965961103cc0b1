/*
 * Builds the cinema booking screens: a page to choose a show, one to choose seats, one for the
 * order, and a payment dialog. The manager is made first, and each builder stores its objects in
 * the manager's fields and binds its controls to the manager's methods. The pages go into
 * bookingPage in the order they are used. The seat map is different: its builder gives the
 * scroller two recipes, from which seats and row titles can be made later.
 */
#include "content/screens/online/BoardParts.h"
#include "content/screens/online/OnlineScreens.h"
#include "engine/ui/text/Localization.h"
#include "foundation/GameState.h"
#include "online/booking/SeatPrefab.h"
#include "online/booking/SeatScroller.h"
#include "online/booking/TicketsManager.h"

namespace game {
namespace {

using namespace kit;
using Manager = TicketsManager;

constexpr Vec2 kPageSize{912.0f, 580.0f};
// The width is that of the page less 24 at each side: 912 - 48 = 864. SeatFit and the row height
// both depend on this size.
constexpr Vec2 kMapSize{864.0f, 400.0f};
constexpr Vec2 kCellSize{48.0f, 48.0f};

Object& AddPage(Object& screen, Name name, Term heading) {
  Object& page = AddPanel(screen, name, Center({0, -40}, kPageSize));
  AddSectionHeading(page, TopStrip(48, 14).Inset(24, 0), heading);
  return page;
}

Dropdown& AddChoice(Object& parent, int index, Term term, Manager& manager,
                    void (Manager::*onChange)()) {
  // Choices go two to a row, 24 apart both ways. Index 3 has remainder 1 and quotient 1, so it
  // lands at (444, 128).
  Object& cell =
      AddBox(parent, "Choice", TopLeft(Vec2(index % 2 * 444, index / 2 * 128), {420, 104}));
  AddLabel(cell, TopStrip(32), term, kCaption.Left());
  Dropdown& dropdown = AddDropdown(cell, term, BottomStrip(68), {Localized("None")});
  // "None" reads in a language chosen after the page was built, as the other choices do.
  localization::Changed().Add(dropdown, [&dropdown] {
    // Just the first option is replaced, and those after it are kept. This needs a list that is
    // not empty and has "None" at its front, so code that sets new options must keep it there.
    std::vector<std::string> options = dropdown.options();
    options.front() = Localized("None");
    dropdown.SetOptions(std::move(options));
  });
  dropdown.onChange.Add(manager, onChange);
  return dropdown;
}

void AddShowPage(Object& screen, Manager& manager) {
  Object& page = AddPage(screen, "ShowPage", "Choose a show");
  manager.bookingPage[0] = page;
  Object& choices = AddBox(page, "Choices", Fill().Inset(24, 96, 24, 200));
  // The four dropdowns share this box, so hiding it leaves the page's heading, error and button as
  // they are.
  manager.dataPanel = choices;
  manager.cityDropDown = AddChoice(choices, 0, "City", manager, &Manager::OnCitySelect);
  manager.cinemaDropDown = AddChoice(choices, 1, "Cinema", manager, &Manager::OnCinemaSelect);
  manager.dateDropDown = AddChoice(choices, 2, "Date", manager, &Manager::OnDateSelect);
  manager.timeDropDown = AddChoice(choices, 3, "Time", manager, &Manager::OnTimeSelect);

  // The message lies from 130 to 178 above the page's bottom, between the button, which ends at
  // 88, and the choices, which stop at 200.
  Text& error = AddLabel(page, BottomStrip(48, 130), "Connection Error", kHeading.Tinted(kDanger));
  manager.errorPanel = error.object().SetActive(false);
  Button& seats = AddPrimaryButton(page, "Seats", BottomRight({24, 20}, {340, 68}), "Choose seats",
                                   "event_seat");
  seats.onClick.Add(manager, &Manager::GoToSeatSelection);
  manager.seatsButton = seats.object();
}

/// The cells shrink with a wide hall, so the map only ever scrolls up and down.
class SeatFit final : public Component {
  // The width is worked out again on each update because the column count can change after the map
  // is built. Room is left for one cell more than the grid's columns: 17 columns give 864 / 18 =
  // 48, the full width, while 23 give 864 / 24 = 36. The height is left alone, since the
  // scroller's row height is based on it.
  void LateUpdate() override {
    auto& grid = object().Require<GridLayout>();
    grid.cellSize.x = std::min(kCellSize.x, kMapSize.x / static_cast<float>(grid.columns + 1));
  }
};

void AddSeatMap(Object& parent, SeatScroller& scroller) {
  Object& content = AddScrollArea(parent, "SeatMap", Fill()).content;
  content.Add<GridLayout>(1, kCellSize);
  content.Add<SeatFit>();
  // The row height is a share of the map's height, not a length: 48 / 400 = 0.12. The content
  // starts one row high.
  scroller.itemHeight = kCellSize.y / kMapSize.y;
  scroller.contentRect = Put(content, Share({0, 0}, {1, scroller.itemHeight})).Get<Frame>();

  scroller.ScrollItem = {"Seat", [](Object& cell) {
                           auto& seat = Put(cell, Fill()).Add<SeatPrefab>();
                           seat.seatImage = AddPicture(cell, "Picture", Fill(4), "UI/Seat");
                           MakeButton(cell).onClick.Add(seat, &SeatPrefab::SeatClicked);
                         }};
  // A row title uses the same component as a seat, but sets rowText in place of seatImage and has
  // no click handler.
  scroller.rowTitleItem = {"RowTitle", [](Object& cell) {
                             auto& title = Put(cell, Fill()).Add<SeatPrefab>();
                             title.rowText = AddText(cell, "Title", Fill(), "", kHeading);
                           }};
}

void AddSeatPage(Object& screen, Manager& manager, SeatScroller& scroller) {
  Object& page = AddPage(screen, "SeatPage", "Choose seats");
  manager.bookingPage[1] = page;
  Object& map = AddBox(page, "Map", Top({0, 76}, kMapSize));
  AddSeatMap(map, scroller);
  manager.loadingPanel2 = AddLoadingView(map, "Loading");
  // The empty term makes a blank text instead of a label, so the reason can be written in at run
  // time.
  manager.errorPanel2 = AddNotice(map, "Error", {}, "event_busy");

  AddButton(page, "Previous", BottomLeft({24, 20}, kButtonSize), "Back")
      .onClick.Add(manager, &Manager::OpenBookingPage, 1);
  Button& proceed = AddPrimaryButton(page, "Proceed", BottomRight({24, 20}, {420, 68}), {});
  proceed.onClick.Add(manager, &Manager::GoToProceedPayment);
  // The button is made without a caption, and the manager keeps its label to write one.
  manager.proceedButtonText = LabelOf(proceed);
}

void AddOrderPage(Object& screen, Manager& manager) {
  Object& page = AddPage(screen, "OrderPage", "Your order");
  manager.bookingPage[2] = page;
  Object& middle = AddBox(page, "Middle", Top({0, 76}, kMapSize));
  manager.loadingPanel3 = AddLoadingView(middle, "Loading");
  manager.errorPanel3 = AddNotice(middle, "Error", {}, "event_busy");
  // A notice serves here as the page's normal content. It must be stored before the next
  // statement, which adds the button to it, so that the two show and hide together.
  manager.dataPanel3 =
      AddNotice(middle, "Held", "Your seats are being held for you.", "local_activity");
  // This only opens the dialog; the payment methods are bound to the Card and Wallet buttons
  // there.
  AddPrimaryButton(*manager.dataPanel3, "Pay", Bottom({0, 36}, {300, 68}), "Pay now")
      .onClick.Add(manager, [&manager] { manager.webViewPanel->SetActive(true); });
  // Back runs the same handler as "Choose seats" on the first page, so a change to
  // GoToSeatSelection affects both ways in.
  AddButton(page, "Previous", BottomLeft({24, 20}, kButtonSize), "Back")
      .onClick.Add(manager, &Manager::GoToSeatSelection);
}

void AddPayment(Object& screen, Manager& manager) {
  const Dialog dialog = AddDialog(screen, "Payment", "Payment", {680, 450});
  // The dialog is kept apart from bookingPage, as it opens over the order page and does not
  // replace it.
  manager.webViewPanel = dialog.root;
  AddCloseButton(dialog.panel).onClick.Add(manager, &Manager::CloseWebView);
  manager.mobileField = AddInputField(dialog.body, "Mobile", TopStrip(64), "Mobile number");
  manager.emailField = AddInputField(dialog.body, "Email", TopStrip(64, 78), "E-mail address");
  manager.errorText =
      AddLabel(dialog.body, TopStrip(64, 152), "Enter a mobile number and an e-mail address.",
               kBody.Tinted(kDanger));
  AddPrimaryButton(dialog.buttons, "Card", Sized(280, 68), "Card", "credit_card")
      .onClick.Add(manager, &Manager::PayWithCreditCard);
  AddPrimaryButton(dialog.buttons, "Wallet", Sized(280, 68), "Mobile wallet", "smartphone")
      .onClick.Add(manager, &Manager::PayWithJazzCash);
}

}  // namespace

TicketsManager& AddTickets(Object& parent) {
  Object& holder = AddBox(parent, "TicketsManager");
  auto& manager = holder.Add<Manager>();
  // The panel is a child of the holder, so hiding it leaves the manager and the scroller on an
  // active object.
  Object& screen = FadeIn(AddBox(holder, "TicketsPanel"));
  manager.ticketsPanel = screen;
  AddBackdrop(screen);
  AddTitleBar(screen, "Cinema Tickets").back.onClick.Add(manager, &Manager::CloseTicketsMenu);
  // These calls fill the fields that the manager's handlers work with, so all four belong before
  // the manager is returned for use.
  AddShowPage(screen, manager);
  AddSeatPage(screen, manager, holder.Add<SeatScroller>());
  AddOrderPage(screen, manager);
  AddPayment(screen, manager);
  return manager;
}

}  // namespace game
