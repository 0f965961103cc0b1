/*
 * Builds the ranking board and the dialog that asks for a name. The builders create the objects
 * and store them in the fields of one board component, whose methods handle the clicks on tabs and
 * modes. Loading, error and list views share one area of the panel and start hidden, for the board
 * to show. Both screens are returned inactive, along with the buttons their owner must bind.
 */
#include "content/screens/online/BoardParts.h"
#include "content/screens/online/OnlineScreens.h"
#include "online/leaderboard/GetLeaderboardWebService.h"
#include "online/leaderboard/LeaderBoardEntry.h"
#include "online/leaderboard/SecondaryFBUI.h"

namespace game {
namespace {

using namespace kit;
using Board = GetLeaderboardWebService;

constexpr int kLongestName = 17;

/// The plain look and the chosen one, which the board swaps.
std::pair<Object&, Object&> AddModeSwitch(Object& parent, Term mode, const Place& place,
                                          Board& board, void (Board::*choose)()) {
  // Both buttons stand in the same place and call the same handler, so a click does the same
  // whichever look is showing.
  Button& plain = AddButton(parent, mode, place, mode);
  Button& chosen = AddPrimaryButton(parent, fmt::format("{}Selected", mode), place, mode);
  plain.onClick.Add(board, choose);
  chosen.onClick.Add(board, choose);
  return {plain.object(), chosen.object()};
}

void AddModes(Object& header, Board& board) {
  const auto [heroic, heroicChosen] =
      AddModeSwitch(header, "Heroic", RightStrip(160, 168), board, &Board::HeroicClicked);
  const auto [legendary, legendaryChosen] =
      AddModeSwitch(header, "Legendary", RightStrip(160), board, &Board::LegendaryClicked);
  // Heroic starts with its chosen look and Legendary with its plain one. The two pairs must start
  // opposite, or the header would show both modes chosen, or neither.
  board.Heroic = heroic.SetActive(false);
  board.HeroicSelected = heroicChosen;
  board.Legendary = legendary;
  board.LegendarySelected = legendaryChosen.SetActive(false);
}

Object& AddFriendsPanel(Object& screen) {
  const Dialog dialog = AddDialog(screen, "Friends", "Friends");
  auto& friends = dialog.root.Add<SecondaryFBUI>();
  friends.LoadingText = AddLabel(dialog.panel, Fill(kMargin), "Not available").object();
  AddCloseButton(dialog.panel).onClick.Add(friends, &SecondaryFBUI::Close);
  return dialog.root.SetActive(false);
}

}  // namespace

LeaderboardScreen AddLeaderboard(Object& parent) {
  Object& screen = FadeIn(AddBox(parent, "Leaderboard"));
  // The board comes before the rest because the tabs, modes and rows below are bound to it as they
  // are made.
  auto& board = screen.Add<Board>();
  AddBackdrop(screen);
  Button& back = AddTitleBar(screen, "Leaderboard").back;

  Object& page = AddBox(screen, "Page", Center({0, -24}, {912, 556}));
  // Tabs are 86 high and start 94 apart, which leaves 8 between them: tab 2 starts at 188. The
  // index joins a tab's click to its highlight, so both follow the order of kTabs.
  for (int i = 0; i < std::ssize(Board::kTabs); ++i) {
    const Term title = Board::kTabs[i].title;
    const Tab tab = AddTab(page, title, TopLeft({0, 94.0f * i}, {220, 86}), title);
    tab.button.onClick.Add(board, &Board::SwitchList, i);
    board.tabButtonHighlight[i] = tab.chosen;
  }

  // The left inset is the tabs' width of 220 and a gap of 12.
  Object& panel = AddPanel(page, "Board", Fill().Inset(232, 0, 0, 0));
  Object& header = AddBox(panel, "Header", TopStrip(52, 14).Inset(16, 0));
  board.title = AddText(header, "Title", Fill().Inset(6, 0, 340, 0), "", kHeading.Left());
  AddModes(header, board);

  // The rows cover this; it is what stays when the server has no rankings for the board.
  const Place rows = Fill().Inset(16, 78, 16, 84);
  AddLabel(panel, rows, "No rankings to show", kHeading.Tinted(kMuted));
  AddBoardList(panel, rows, board.list,
               [](Object& row) { DressRow(row, row.Add<LeaderBoardEntry>(), kRaised); });
  // Without an opaque image of its own, the list would let the label beneath show between its
  // rows. The loading view gets one for the same reason.
  board.list.scrollview->object().Add<Image>(Sprite(), kPanel.WithAlpha(1.0f));
  board.list.scrollview->object().SetActive(false);
  // This row stays outside the scroll view, so it does not move with the list. It takes 16 + 56 =
  // 72 at the bottom, and the rows stop at 84, 12 above it.
  Object& own = AddBox(panel, "OwnRow", BottomStrip(56, 16).Inset(16, 0));
  board.userEntry = own.SetActive(false).Add<LeaderBoardEntry>();
  DressRow(own, *board.userEntry, kSteel);
  board.loadingScreen = AddLoadingView(AddBox(panel, "Middle", rows), "Loading");
  board.loadingScreen->Add<Image>(Sprite(), kPanel.WithAlpha(1.0f));
  board.errorScreen = AddNotice(panel, "Error", "Connection Error", "cloud_off");
  // A notice fills its parent, so it is placed again here to cover just the rows and leave the
  // header in view.
  Put(*board.errorScreen, rows);

  board.fBGamePlayPanel = AddFriendsPanel(screen);
  return {screen.SetActive(false), back};
}

NameLogin AddNameLogin(Object& parent) {
  const Dialog dialog = AddDialog(parent, "NameLogin", "Enter your name", {600, 340});
  InputField& name =
      AddInputField(dialog.body, "Name", Center({}, {480, 64}), "Your name", kLongestName);
  Button& confirm = AddPrimaryButton(dialog.buttons, "Confirm", Sized(240, 68), "OK");
  return {dialog.root.SetActive(false), name, confirm, AddCloseButton(dialog.panel)};
}

}  // namespace game
