/*
 * Builds the tournament interface as trees of objects and hands their parts to one manager through
 * its fields, while most buttons call back into the manager's methods. An entrance goes onto the
 * hub; a full board screen and a popup go under the holder that also carries the manager. The
 * board and the popup append to the same lists of posters and rule texts, so the order in which
 * they are built decides which index belongs to which. The popup's name field and confirm button
 * are returned to the caller together with the manager.
 */
#include "content/screens/online/BoardParts.h"
#include "content/screens/online/OnlineScreens.h"
#include "online/tournament/LeaderBoardEntryTournament.h"
#include "online/tournament/TournamentManager.h"

namespace game {
namespace {

using namespace kit;
using Manager = TournamentManager;

constexpr std::string_view kDefaultPicture = "UI/Backdrop";
// The order is the ranking: DressTournamentRow makes one medal per colour and numbers them as it
// goes, so the first colour is for place 1. A fourth colour would add a fourth medal to the rows.
constexpr Color kPodium[] = {Color::Hex(0xFFC83C), Color::Hex(0xC9D3DC), Color::Hex(0xC98A4B)};
// AddRanking turns this into an item height of 1 / 7, about 0.143, so a larger number makes the
// rows lower.
constexpr float kRowsInView = 7.0f;

// Caption and time share one box, the parent of the returned text, so a caller can hide both at
// once through that parent, as AddEntrance does. The time starts empty.
Text& AddCountdown(Object& parent, const Place& place, Term caption) {
  Object& box = AddBox(parent, "Countdown", place);
  AddLabel(box, Share({0, 0}, {0.46f, 1}), caption, kCaption.Left());
  return AddText(box, "Time", Share({0.48f, 0}, {1, 1}), "", kNumber.Sized(22).Right());
}

// Returns the badge's text but switches off its parent, so showing the badge means activating the
// parent; setting the text alone leaves it hidden.
Text& AddHiddenBadge(Object& parent) {
  Text& badge = AddBadge(parent, "PrizeBadge", TopRight({-6, -6}, {32, 32}), {});
  badge.object().parent()->SetActive(false);
  return badge;
}

/// The tournament's picture, title, prize and time left.
void AddPoster(Object& parent, const Place& place, Manager& manager) {
  Object& poster = AddCard(parent, "Poster", place);
  // The 156 left free below the picture hold three strips: the time from 12 to 48, the prize from
  // 54 to 94 and the title from 98 to 150.
  Image& picture = AddPicture(poster, "Picture", Fill().Inset(8, 8, 8, 156), kDefaultPicture);
  picture.fit = Image::Fit::Cover;
  // A poster adds one entry to each of the lists for images, titles, rewards and timers, so one
  // index stands for the same poster in all four. Leaving a part out would shift the later ones.
  manager.allImages.emplace_back(picture);
  manager.titleTexts.emplace_back(
      AddText(poster, "Title", BottomStrip(52, 98).Inset(16, 0), "", kHeading.Left()));
  AddIcon(poster, "Medal", BottomLeft({16, 54}, {40, 40}), "UI/Medal");
  manager.rewardTexts.emplace_back(AddText(poster, "Reward",
                                           BottomStrip(40, 54).Inset(64, 0, 16, 0), "",
                                           kNumber.Tinted(kAmber).Left()));
  manager.timerTexts.emplace_back(
      AddCountdown(poster, BottomStrip(36, 12).Inset(16, 0), "Ends in"));
}

void AddEntrance(Object& hub, const Place& place, Manager& manager) {
  Object& corner = AddBox(hub, "Tournaments", place);
  // The negative offset hangs the card below the corner, from 38 to 4 units under its edge, so it
  // stays clear of the button that fills the corner.
  Object& next = AddCard(corner, "NextTournament", BottomStrip(34, -38), kGlass);
  manager.timerText2 = AddCountdown(next, Fill().Inset(10, 0), "Next tournament");
  // This hides the caption and time but not the card around them, which the manager receives
  // separately.
  manager.timerText2->object().parent()->SetActive(false);
  manager.nextTornamentPanel = next;

  Button& button = AddButton(corner, "Tournament", Fill(), "Tournament", "emoji_events");
  button.onClick.Add(manager, &Manager::OpenTournamentPopup);
  manager.tournamentButtonMain = button.object();
  manager.rewardNotificationTournament = AddHiddenBadge(button.object());
}

TournamentScreens AddPopup(Object& holder, Manager& manager) {
  const Dialog dialog = AddDialog(holder, "TournamentPopup", "Tournament", {720, 580});
  manager.tournamentPopup = dialog.root;
  AddCloseButton(dialog.panel).onClick.Add(manager, &Manager::CloseTournamentPopup);
  Object& views = AddBox(dialog.panel, "Views", Fill().Inset(24, 92, 24, 24));
  // The views are 720 - 2 * 24 = 672 wide, so two buttons of 324 leave a gap of 24 between them.
  const Place leftButton = BottomLeft({}, {324, 68});
  const Place rightButton = BottomRight({}, {324, 68});

  Object& page = AddBox(views, "Page");
  manager.tournamentPanel = page;
  // The 84 at the foot are the buttons' height of 68 and a gap of 16.
  AddPoster(page, Fill().Inset(0, 0, 0, 84), manager);
  AddButton(page, "Rules", leftButton, "Rules", "info")
      .onClick.Add(manager, &Manager::OpenInfoPanel);
  Button& play = AddPrimaryButton(page, "Play", rightButton, "Play", "play_arrow");
  play.onClick.Add(manager, &Manager::Participate);
  manager.playButton = play.object();

  Object& rules = AddBox(views, "RulesView");
  // The rules and the login fill the same box as the main page, so they start hidden and are
  // handed to the manager to be shown in its place.
  manager.infoPanel = rules.SetActive(false);
  manager.infoTexts.emplace_back(
      AddText(rules, "Text", Fill().Inset(16, 8, 16, 84), "", kBody.Left().Top()));
  AddButton(rules, "Back", leftButton, "Back").onClick.Add(manager, &Manager::BackFromInfoPanel);

  Object& login = AddBox(views, "Login");
  manager.loginPanel = login.SetActive(false);
  AddLabel(login, Center({0, 110}, {560, 48}), "Enter your name", kHeading);
  InputField& name = AddInputField(login, "Name", Center({0, 36}, {480, 64}), "Your name", 17);
  Button& confirm = AddPrimaryButton(login, "Confirm", Bottom({}, {324, 68}), "OK");
  manager.androidLoginButts = {confirm.object()};

  manager.loadingPanel = AddLoadingView(views, "Loading");
  manager.errorPanel = AddNotice(views, "Error", "Connection Error", "cloud_off");
  return {manager, name, confirm};
}

// Serves both the rows of the list and the player's own row, so a change here shows in both. The
// claim button is added by AddRanking, to the own row alone.
LeaderBoardEntryTournament& DressTournamentRow(Object& row, Color color) {
  auto& entry = row.Add<LeaderBoardEntryTournament>();
  DressRow(row, entry, color);
  for (const Color metal : kPodium) {
    Object& medal = AddPicture(row, "Medal", Left({24, 0}, {40, 40}), "UI/Disc", metal).object();
    // The rank comes from the medals stored so far: with none the text is "1", with two it is "3".
    // It must be worked out before the medal is stored below.
    const std::string rank = std::to_string(entry.topPositions.size() + 1);
    AddText(medal, "Place", Fill(), rank, Capitals(24, kInk));
    // The medals lie on the same spot and start hidden; index 0 belongs to place 1. Showing two at
    // once would stack them.
    entry.topPositions.emplace_back(medal.SetActive(false));
  }
  return entry;
}

void AddRanking(Object& panel, Manager& manager) {
  // A tab's index here is also what SwitchList receives and its index in tabButtonHighlight, so
  // reordering the captions changes what they select. The badges below are tied to indices 0 and
  // 1.
  constexpr Term kTabs[] = {"Kills", "Time Played", "Points"};
  Object& tabs = AddBox(panel, "Tabs", TopStrip(56, 14).Inset(16, 0));
  for (int i = 0; i < std::ssize(kTabs); ++i) {
    // The divisor must match the number of captions: the tab at index 1 spans 0.333 to 0.667, but
    // a fourth would start at 1, outside the strip.
    const Place place = Share({i / 3.0f, 0}, {(i + 1) / 3.0f, 1}).Inset(3, 0);
    const Tab tab = AddTab(tabs, kTabs[i], place, kTabs[i]);
    tab.button.onClick.Add(manager, &Manager::SwitchList, i);
    // Marks the first tab as chosen without calling SwitchList, so the manager's own starting list
    // has to be the first one too.
    manager.tabButtonHighlight.emplace_back(tab.chosen.SetActive(i == 0));
    if (i == 0) manager.rewardNotificationKills = AddHiddenBadge(tab.button.object());
    if (i == 1) manager.rewardNotificationTime = AddHiddenBadge(tab.button.object());
  }

  // The tabs end at 14 + 56 = 70 and the own row reaches up to 16 + 64 = 80, so insets of 82 and
  // 92 leave a gap of 12 on both sides.
  Object& middle = AddBox(panel, "Middle", Fill().Inset(16, 82, 16, 92));
  manager.list.itemHeight = 1.0f / kRowsInView;
  // The row builder captures nothing, so it can outlive this call.
  AddBoardList(middle, Fill(), manager.list, [](Object& row) { DressTournamentRow(row, kRaised); });
  manager.loadingScreen = AddLoadingView(middle, "Loading");
  manager.errorScreen = AddNotice(middle, "Error", "Connection Error", "cloud_off");

  Object& own = AddBox(panel, "OwnRow", BottomStrip(64, 16).Inset(16, 0));
  LeaderBoardEntryTournament& entry = DressTournamentRow(own, kSteel);
  Button& claim = AddPrimaryButton(own, "Claim", Right({150, 0}, {130, 52}), "Claim");
  // The claim goes to the row's own entry, not to the manager as the other clicks here do.
  claim.onClick.Add(entry, &LeaderBoardEntryTournament::Claim);
  entry.claimButton = claim.object().SetActive(false);
  manager.userEntry = entry;
}

void AddPrizeForm(Object& screen, Manager& manager) {
  const Dialog dialog = AddDialog(screen, "PrizeForm", "Contact details", {620, 500});
  manager.rewardPopup = dialog.root.SetActive(false);
  AddCloseButton(dialog.panel).onClick.Add(manager, &Manager::CloseRewardPopup);
  Object& views = AddBox(dialog.panel, "Views", Fill().Inset(24, 92, 24, 24));

  Object& form = AddBox(views, "Form");
  manager.rewardPopupMain = form;
  AddLabel(form, TopStrip(60), "Tell us how to reach you if you win a prize.");
  manager.emailField = AddInputField(form, "Email", TopStrip(64, 72), "E-mail address");
  manager.mobileNumberField = AddInputField(form, "Mobile", TopStrip(64, 148), "Mobile number");
  manager.errorString =
      AddLabel(form, TopStrip(64, 224), "Enter an e-mail address or a mobile number.",
               kBody.Tinted(kDanger));
  // The message is complete already, so reporting a missing contact takes no more than activating
  // this object.
  manager.errorString->object().SetActive(false);
  AddPrimaryButton(form, "Submit", Bottom({}, kButtonSize), "Submit")
      .onClick.Add(manager, &Manager::SubmitPhone);
  manager.rewardPopupLoading = AddLoadingView(views, "Loading");
  manager.rewardPopupError = AddNotice(views, "Error", "Connection Error", "cloud_off");
}

void AddBoard(Object& holder, Manager& manager) {
  Object& screen = FadeIn(AddBox(holder, "TournamentBoard"));
  manager.tournamentLeaderBoard = screen;
  AddBackdrop(screen);
  const TitleBar bar = AddTitleBar(screen, {});
  bar.back.onClick.Add(manager, &Manager::CloseTournamentLeaderBoard);
  manager.headingText = bar.title;

  // The left column is 280 wide and the ranking starts at 292, a gap of 12. Downwards, 580 - 420
  // leaves 160 for two buttons of 68 with a gap of 12 above each.
  Object& page = AddBox(screen, "Page", Center({0, -40}, {912, 580}));
  AddPoster(page, TopLeft({}, {280, 420}), manager);
  AddButton(page, "Rules", BottomLeft({0, 80}, {280, 68}), "Rules", "info")
      .onClick.Add(manager, &Manager::OpenInfoPopup);
  AddButton(page, "Contact", BottomLeft({}, {280, 68}), "Contact details", "mail")
      .onClick.Add(manager, &Manager::OpenRewardPopup);
  AddRanking(AddPanel(page, "Ranking", Fill().Inset(292, 0, 0, 0)), manager);

  const Dialog rules = AddDialog(screen, "RulesPopup", "Rules", {680, 480});
  manager.infoPopup = rules.root.SetActive(false);
  manager.infoTexts.emplace_back(AddText(rules.body, "Text", Fill(), "", kBody.Left().Top()));
  AddPrimaryButton(rules.buttons, "OK", Sized(240, 68), "OK")
      .onClick.Add(manager, &Manager::CloseInfoPopup);
  AddPrizeForm(screen, manager);
}

}  // namespace

TournamentScreens AddTournaments(Object& parent, Object& hub, const Place& buttonPlace) {
  Object& holder = AddBox(parent, "TournamentManager");
  auto& manager = holder.Add<Manager>();
  AddEntrance(hub, buttonPlace, manager);
  // Comes before AddPopup, which gives the board index 0 in the shared lists and the popup index
  // 1.
  AddBoard(holder, manager);
  return AddPopup(holder, manager);
}

}  // namespace game
