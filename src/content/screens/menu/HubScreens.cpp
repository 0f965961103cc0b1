// The main panel, the statistics, the dialogues, the rate prompt and the tester's panel.
#include "content/screens/ads/AdScreens.h"
#include "content/screens/ads/PromotedGames.h"
#include "content/screens/menu/MenuParts.h"
#include "content/screens/startup/Tableau.h"
#include "engine/animation/Animator.h"
#include "foundation/GameState.h"
#include "menus/hub/GUIManager.h"
#include "menus/rating/RateScript.h"
#include "menus/tutorial/Tutorial.h"
#include "online/booking/TicketsManager.h"

namespace game {
namespace {

using namespace kit;

// Two half buttons and the gap between them: 214 + 12 + 214 = 440. The mode switch uses the same
// sum, placing its second half 226 from the first.
constexpr float kColumnWidth = 440.0f;
// Leaves 24 under the 84-high header. The column's parts are offset from here by hand: the caption
// at 108, the modes from 136 to 196, the campaign button from 212 to 328 and the grid from 340 to
// 496. Making one taller means moving those below it.
constexpr float kColumnTop = 108.0f;
constexpr Vec2 kHalfButton{214.0f, 72.0f};
constexpr Vec2 kCornerButton{64.0f, 64.0f};
// Store links 1 to 4 belong to the promoted games; link 0 is the one that the "MoreGames" button
// opens.
constexpr int kPromotedLinks = 4;
// The length of one pass of the backdrop's movement. The clip runs back and forth, so a full cycle
// takes twice as long, 80.
constexpr float kDrift = 40.0f;

/// The main panel's column, counted from the top of the screen.
Place InColumn(float top, Vec2 size) { return TopLeft({kMargin, top}, size); }

void AddHeader(Object& panel, GUIManager& hub) {
  Object& bar = AddColor(panel, "Header", TopStrip(84), kNight.WithAlpha(0.78f)).object();
  AddPicture(bar, "Accent", BottomLeft({}, {720, 2}), "UI/FadeRight", kAmber).fit =
      Image::Fit::Stretch;
  // The counters sit in a box of their own over the bar, not inside it, so the bar's tint and
  // accent can change without touching them.
  Object& header = AddBox(panel, "Counters", TopStrip(84));
  AddPicture(header, "Logo", TopLeft({kMargin, 8}, {170, 68}), "UI/Logo");

  Object& right = AddRow(header, "Right", Fill().Inset(220, 18, kMargin, 18), 10.0f);
  // Packs the row against the right edge, so the chips keep to the right and the free space stays
  // beside the logo.
  right.Require<LineLayout>().alignment.x = 1.0f;
  // Mind the fields: the star count goes to starsTextReal, while starsText on the next line takes
  // the cash chip.
  hub.starsTextReal = AddChip(right, "Stars", Sized(160, 48), "UI/Star", "0/108");
  hub.starsText = AddChip(right, "Cash", Sized(150, 48), "UI/Cash");
  hub.MainMenuMedals = AddChip(right, "Medals", Sized(120, 48), "UI/Medal");
  AddIconButton(right, "Settings", Sized(56, 48), "settings")
      .onClick.Add(hub, &GUIManager::ShowSetting);
}

// Places the two difficulty choices side by side and gives the hub both looks of each. Neither
// look is hidden here: showing the right one for the current mode is up to the hub.
Choice AddModeSwitch(Object& column, GUIManager& hub) {
  AddLabel(column, InColumn(kColumnTop, {kColumnWidth, 24}), "Difficulty", kCaption.Left());
  const Choice heroic =
      AddChoice(column, "HeroicMode", InColumn(kColumnTop + 28, {214, 60}), "Heroic", "shield");
  const Choice legendary =
      AddChoice(column, "LegendaryMode", TopLeft({kMargin + 226, kColumnTop + 28}, {214, 60}),
                "Legendary", "whatshot");
  heroic.button.onClick.Add(hub, &GUIManager::HeroicModeSelected);
  legendary.button.onClick.Add(hub, &GUIManager::LegendaryModeSelected);
  hub.HeroicSelectedSettings = heroic.selected;
  hub.HeroicSettings = heroic.plain;
  hub.LegendarySelectedSettings = legendary.selected;
  hub.LegendarySettings = legendary.plain;
  return legendary;
}

/// The one big amber button, with the mode it will be played in.
void AddCampaignButton(Object& column, GUIManager& hub) {
  Object& button = AddShape(column, "Campaign", InColumn(kColumnTop + 104, {kColumnWidth, 116}),
                            Shape::Button, kAmber)
                       .object();
  AddPicture(button, "Glow", Right({-30, 0}, {220, 220}), "UI/Glow",
             colors::kWhite.WithAlpha(0.35f));
  AddIcon(button, "Icon", Left({22, 0}, {72, 72}), "map", kInk);
  AddLabel(button, Fill().Inset(112, 16, 20, 50), "Campaign", kTitle.Sized(44).Tinted(kInk).Left());
  Object& mode = AddBox(button, "Mode", BottomStrip(34, 14).Inset(112, 0, 20, 0));
  // The badge and the caption both start as Heroic and are kept by the hub, which can then change
  // them with the mode. The sprite is read now, so hub.heroicSprite has to be set before this
  // runs.
  hub.gameModeImage = AddPicture(mode, "Badge", LeftStrip(30), hub.heroicSprite);
  hub.gameModeText = AddLabel(mode, Fill().Inset(40, 0, 0, 0), "Heroic",
                              Capitals(22, kInk.WithAlpha(0.8f)).Left());
  AddIcon(button, "Go", Right({18, 0}, {44, 44}), "play_arrow", kInk);
  // Turns the shape with everything on it into one button, so the icon, the title and the mode
  // line all press as one.
  MakeButton(button).onClick.Add(hub, &GUIManager::ShowMapGui);
  SlideIn(button, {-30, 0}, 0.05f);
}

/// In this order, which the first run's tutorial relies on: 0 the map, 1 the shop, 4 the training.
void AddMenuButtons(Object& column, MenuBuild& build) {
  GUIManager& hub = build.hub;
  // Four buttons in two columns make two rows: 72 + 12 + 72 = 156, the height given here. A fifth
  // would need a third row and a taller grid.
  Object& grid = AddGrid(column, "Buttons", InColumn(kColumnTop + 232, {kColumnWidth, 156}), 2,
                         kHalfButton, 12.0f);
  // The campaign button counts as 0, so the grid's own order gives 1 for the shop, 2 for the
  // statistics, 3 for the leaderboard and 4 for the training. A button inserted before the
  // training would shift these numbers under the tutorial.
  AddButton(grid, "Shop", Sized(kHalfButton.x, kHalfButton.y), "Shop", "shopping_cart")
      .onClick.Add(hub, &GUIManager::showWeapons);
  AddButton(grid, "Statistics", Sized(kHalfButton.x, kHalfButton.y), "Statistics", "bar_chart")
      .onClick.Add(hub, &GUIManager::ShowStatsGui);
  AddButton(grid, "Leaderboard", Sized(kHalfButton.x, kHalfButton.y), "Leaderboard", "leaderboard")
      .onClick.Add(hub, &GUIManager::LeaderBoardButton);
  Button& training =
      AddButton(grid, "Training", Sized(kHalfButton.x, kHalfButton.y), "Training", "gps_fixed");
  // The tutorial joins the controller after this builder.
  training.onClick.Add(hub, [controller = Handle(&build.controller)] {
    // Looked up at each click and not when the button is built. Without a tutorial on the
    // controller, the click does nothing.
    if (auto* tutorial = controller->Get<Tutorial>()) tutorial->RunTutorial();
  });
}

/// Small round buttons along the bottom: the rest of what the menu offers.
void AddCornerButtons(Object& panel, MenuBuild& build, Object& screen) {
  GUIManager& hub = build.hub;
  Object& row = AddRow(panel, "More", BottomLeft({kMargin, kMargin}, {720, 64}), 10.0f);
  // Packs the buttons against the left edge, the opposite of the counters in the header.
  row.Require<LineLayout>().alignment.x = 0.0f;
  const auto add = [&row](Name name, IconName icon) -> Button& {
    return AddIconButton(row, name, Sized(kCornerButton.x, kCornerButton.y), icon, kPanel);
  };
  Button& achievements = add("Achievements", "military_tech");
  achievements.onClick.Add(hub, &GUIManager::ShowAchievements);
  // Sticks out 10 beyond the button's top right corner. The "00" only fills the badge until the
  // hub writes a count.
  hub.questsText = AddBadge(achievements.object(), "Quests", TopRight({-10, -10}, {40, 26}), "00");
  add("Share", "share").onClick.Add(hub, &GUIManager::ShowSocialDialogue);
  add("GamesServices", "sports_esports").onClick.Add(hub, &GUIManager::GPGSLogin);
  add("Rate", "star_rate").onClick.Add(hub, &GUIManager::Rate);
  add("Feedback", "mail").onClick.Add(hub, &GUIManager::EmailClicked);
  // The bound argument is the link's number. Here it is 0, while the cards in the quit dialogue
  // pass 1 to 4.
  add("MoreGames", "apps").onClick.Add(hub, &GUIManager::OpenStoreLink, 0);

  // The ladder belongs to the screen and not to the main panel, so it lies over the panel and is
  // not hidden with it. The click works through a handle to it.
  Object& ladder = AddRewardLadder(screen);
  add("FreeRewards", "card_giftcard").onClick.Add([ladder = Handle(&ladder)] {
    ladder->SetActive(true);
  });
  add("Tickets", "local_activity").onClick.Add([] {
    // The manager is fetched at each click, so it may appear after the menu is built. While there
    // is none, the button does nothing.
    if (TicketsManager* tickets = TicketsManager::instance.get()) tickets->OpenTicketsMenu();
  });
  add("Quit", "power_settings_new").onClick.Add(hub, &GUIManager::ShowQuitDialogue);

  Object& promotion = AddPromotionPanel(screen);
  Button& cross = AddButton(panel, "MoreFromUs", BottomRight({kMargin, 204}, {260, 60}),
                            "More games", "apps", kSteel);
  cross.onClick.Add([promotion = Handle(&promotion)] { promotion->SetActive(true); });
  // Two states: the button rests until something sets the "animate" trigger, pulses once and goes
  // back to rest. The pulse grows it to 1.12 times its size by 0.3 and lets it shrink until 0.9,
  // ending at the size it started from, so returning to rest shows no jump.
  Animator& animator = cross.object().Add<Animator>();
  auto& rest = animator.AddState(Clip("Rest", 0.1f, Wrap::Hold));
  // The empty path stands for the object that carries the animator, here the button itself.
  auto& pulse =
      animator.AddState(Clip("Pulse", 0.9f, Wrap::Hold)
                            .Scale("", {{{0.0f, kOne}, {0.3f, kOne * 1.12f}, {0.9f, kOne}}}));
  rest.To(pulse, {IfTriggered("animate")});
  pulse.ThenTo(rest);
  // The switch is read once, while building. A later change of showCR needs someone to show or
  // hide the button through cRButton.
  hub.cRButton = cross.object().SetActive(hub.showCR);
}

void AddMainPanel(MenuBuild& build) {
  GUIManager& hub = build.hub;
  Object& panel = FadeIn(AddBox(build.screen, "MainPanel"));
  // Stored at once, because the bonus calendar's builder hangs its button on this panel when it
  // finds it.
  hub.mainGui = panel;
  // First, so that it lies behind the rest. It is 440 + 260 = 700 wide and reaches past the
  // column, which keeps the text readable over the backdrop.
  AddPicture(panel, "Shade", LeftStrip(kColumnWidth + 260), "UI/FadeRight", kNight.WithAlpha(0.82f))
      .fit = Image::Fit::Stretch;
  AddHeader(panel, hub);
  AddModeSwitch(panel, hub);
  AddCampaignButton(panel, hub);
  AddMenuButtons(panel, build);
  AddCornerButtons(panel, build, build.screen);
}

// Returns the value's text for the hub to fill; "0" shows until then. In a card 132 high the
// caption takes 14 to 52 and the value starts at 54, so a larger font for either has no spare
// room.
Text& AddFigure(Object& grid, Name name, Term caption, IconName icon) {
  Object& card = AddCard(grid, name, Sized(280, 132));
  AddIcon(card, "Icon", TopLeft({18, 18}, {40, 40}), icon, kAmber);
  AddLabel(card, Fill().Inset(70, 14, 14, 80), caption, kCaption.Left());
  return AddText(card, "Value", BottomStrip(64, 14).Inset(22, 0), "0", kNumber.Sized(44).Left());
}

void AddStatistics(Object& screen, GUIManager& hub) {
  Object& page = FadeIn(AddBox(screen, "Statistics"));
  AddBackdrop(page);
  AddColor(page, "Dim", Fill(), kNight.WithAlpha(0.55f));
  AddTitleBar(page, "Statistics").back.onClick.Add(hub, &GUIManager::BackFromStatsGui);
  Object& body = AddBox(page, "Body", BelowTitleBar());

  Object& modes = AddRow(body, "Modes", TopStrip(60, 12), 12.0f);
  const Choice heroic = AddChoice(modes, "Heroic", Sized(220, 56), "Heroic", "shield");
  const Choice legendary = AddChoice(modes, "Legendary", Sized(220, 56), "Legendary", "whatshot");
  // These choices call handlers of their own, not those of the main panel's switch, and fill
  // separate hub fields. A change to one pair does not carry over to the other.
  heroic.button.onClick.Add(hub, &GUIManager::HeroicClicked);
  legendary.button.onClick.Add(hub, &GUIManager::LegendaryClicked);
  hub.HeroicSelected = heroic.selected;
  hub.Heroic = heroic.plain;
  hub.LegendarySelected = legendary.selected;
  hub.Legendary = legendary.plain;

  // Three cards a row need 3 * 280 + 2 * 18 = 876 in width, and the six figures make two rows, 282
  // high. The top inset of 96 leaves 24 under the mode buttons, which end at 72.
  Object& grid = AddGrid(body, "Figures", Fill().Inset(0, 96, 0, 20), 3, {280, 132}, 18.0f);
  hub.totalKillStats = AddFigure(grid, "Kills", "Total kills", "my_location");
  hub.totalHeadShotKillStats = AddFigure(grid, "Headshots", "Headshot kills", "gps_fixed");
  hub.overallAccuracyStats = AddFigure(grid, "Accuracy", "Accuracy", "adjust");
  hub.longestShotStats = AddFigure(grid, "LongestShot", "Longest shot", "straighten");
  hub.totalTimeStats = AddFigure(grid, "TimePlayed", "Time played", "timer");
  hub.totalMedalsStats = AddFigure(grid, "Medals", "Medals", "military_tech");
  hub.statsGui = page.SetActive(false);
}

/// The four games that the store links promote, under the question.
void AddStoreLinks(Object& body, GUIManager& hub) {
  AddLabel(body, TopStrip(30, 62), "Or try one of our other games", kCaption);
  Object& row = AddRow(body, "Games", BottomStrip(104, 14), 16.0f);
  for (int link = 1; link <= kPromotedLinks; ++link) {
    // Links count from 1 and the promoted games from 0, so link 1 shows game 0. The card's click
    // passes the link, not the index, and the two must stay one apart for the store page to match
    // the picture.
    const PromotedGame game = PromotedGameAt(link - 1);
    Object& card = AddCard(row, fmt::format("Game{}", link), Sized(120, 104));
    AddPicture(card, "Icon", Top({0, 8}, {64, 64}), game.icon);
    AddText(card, "Name", BottomStrip(26, 4).Inset(4, 0), game.name, kSmall.Sized(15));
    MakeButton(card).onClick.Add(hub, &GUIManager::OpenStoreLink, link);
  }
}

void AddQuitDialogue(Object& screen, GUIManager& hub) {
  const Dialog dialog = AddDialog(screen, "QuitDialog", "Leave the fight?", {660, 440});
  // Ends at 50, above the line about other games, which AddStoreLinks starts at 62 in the same
  // body.
  AddLabel(dialog.body, TopStrip(50), "The valley will be waiting for you.", kBody.Sized(28));
  AddStoreLinks(dialog.body, hub);
  AddButton(dialog.buttons, "Quit", Sized(0, kButtonSize.y), "Quit", "power_settings_new")
      .onClick.Add(hub, &GUIManager::QuitApplication);
  AddPrimaryButton(dialog.buttons, "Stay", Sized(0, kButtonSize.y), "Stay", "check")
      .onClick.Add(hub, &GUIManager::HideQuitDialogue);
  AddQuitPromotions(dialog.root);
  hub.quitMenuObj = dialog.root.SetActive(false);
}

using Action = void (GUIManager::*)();

// One button of a choice dialogue: the object's name, the term shown on it, its icon and the hub
// method it calls. That method takes no arguments, so one such as OpenStoreLink, which needs a
// number, cannot be used here.
struct Option {
  Name name;
  Term term;
  IconName icon;
  Action action;
};

/// A dialogue with a line of text, a row of choices and a cross that calls `close`.
Object& AddChoices(Object& screen, GUIManager& hub, Name name, Term title, Term text, Action close,
                   std::initializer_list<Option> choices) {
  // Each choice adds 240 to the width, plus 64 around them all: two choices give 544, three give
  // 784.
  const Dialog dialog = AddDialog(screen, name, title, {240.0f * choices.size() + 64, 340});
  // The cross is bound to the dialogue's own hide method, so the hub is told of the closing and
  // the object is not simply switched off behind its back.
  AddCloseButton(dialog.panel).onClick.Add(hub, close);
  AddLabel(dialog.body, Fill(), text, kBody.Sized(28));
  for (const Option& choice : choices) {
    AddButton(dialog.buttons, choice.name, Sized(0, kButtonSize.y), choice.term, choice.icon)
        .onClick.Add(hub, choice.action);
  }
  return dialog.root.SetActive(false);
}

void AddShareDialogue(Object& screen, GUIManager& hub) {
  hub.socialMenuObj =
      AddChoices(screen, hub, "ShareDialog", "Tell your friends",
                 "Bring your squad into the fight.", &GUIManager::HideSocialDialogue,
                 {{"Friends", "Friends", "people", &GUIManager::SocialFacebookClick},
                  {"Circles", "Circles", "public", &GUIManager::SocialGoogleClick},
                  {"Posts", "Posts", "chat", &GUIManager::SocialTwitterClick}});
}

void AddGamesDialogue(Object& screen, GUIManager& hub) {
  hub.GPGSMenuObj =
      AddChoices(screen, hub, "GamesDialog", "Games services",
                 "Compare your records with players everywhere.", &GUIManager::HideGPGSDialogue,
                 {{"Boards", "Leaderboards", "leaderboard", &GUIManager::GPGSShowLeaderboard},
                  {"Awards", "Achievements", "military_tech", &GUIManager::GPGSShowAchievements}});
}

// A notice with a single answer. It is built hidden, and both showing it and knowing whether
// Legendary is locked are left to the hub.
void AddModeNotice(Object& screen, GUIManager& hub) {
  const Dialog dialog = AddDialog(screen, "ModeNotice", "Legendary is locked", {640, 330});
  AddIcon(dialog.body, "Lock", Left({0, 0}, {84, 84}), "lock", kAmber);
  AddLabel(dialog.body, Fill().Inset(112, 0, 0, 0),
           "Complete every Heroic mission to unlock Legendary.", kBody.Sized(28).Left());
  AddPrimaryButton(dialog.buttons, "OK", Sized(0, kButtonSize.y), "OK", "check")
      .onClick.Add(hub, &GUIManager::HideModeError);
  hub.ModeErrorNotificationObject = dialog.root.SetActive(false);
}

/// On an object of its own, which stays shown so that the prompt counts every menu start.
void AddRatePrompt(Object& screen, GUIManager& hub) {
  // The name comes from the script's own constant, so code that looks the object up by that
  // constant finds it. Do not replace it with a literal.
  Object& holder = AddBox(screen, RateScript::kObjectName);
  auto& rate = holder.Add<RateScript>();
  const GameState& state = GameState::GetInstance();
  // The three store addresses are taken from the game state once, while building, so they have to
  // be set there before the menu is built.
  rate.googlePlayURL = state.googlePlayURL;
  rate.appleAppStoreURL = state.appleAppStoreURL;
  rate.otherURL = state.otherURL;

  const Dialog dialog = AddDialog(holder, "RatePopup", "Enjoying the fight?", {660, 360});
  Object& stars = AddRow(dialog.body, "Stars", TopStrip(56), 8.0f);
  // Plain pictures without click handlers: the player does not pick a number of stars here, and
  // only the three buttons below answer.
  for (int i = 0; i < 5; ++i) AddPicture(stars, fmt::format("Star{}", i), Sized(52, 52), "UI/Star");
  AddLabel(dialog.body, Fill().Inset(0, 70, 0, 0), "Rate us in the store and tell us how we did.",
           kBody.Sized(26));
  AddButton(dialog.buttons, "Never", Sized(0, kButtonSize.y), "Never")
      .onClick.Add(rate, &RateScript::Never);
  AddButton(dialog.buttons, "Later", Sized(0, kButtonSize.y), "Later")
      .onClick.Add(rate, &RateScript::Later);
  AddPrimaryButton(dialog.buttons, "Rate", Sized(0, kButtonSize.y), "Rate", "star_rate")
      .onClick.Add(rate, &RateScript::Rate);
  // The script and the hub share this one root. Unlike the other dialogues here, it is not hidden
  // when built.
  rate.ratePopUp = dialog.root;
  hub.ratePopup = dialog.root;
}

/// Shown only while the hub's debug switch is on.
void AddDebugPanel(Object& screen, GUIManager& hub) {
  Object& panel = AddPanel(screen, "Debug", Right({kMargin, -20}, {300, 540}));
  Object& column = AddColumn(panel, "Column", Fill(14), 8.0f);
  // Makes one button of the column. The width of 272 is the panel's 300 less the 14 of padding on
  // each side.
  const auto add = [&column](Name name, std::string_view text) -> Button& {
    Button& button = AddButton(column, name, Sized(272, 44), {});
    // The text is set directly on a label with no term, so these captions stay as written and need
    // no translation entries.
    LabelOf(button).text = std::string(text);
    return button;
  };
  // Gets no caption of its own. Two texts are laid over each other on it, one for each setting,
  // and the hub keeps both so that it can show the one that applies.
  Button& damage = add("Damage", {});
  hub.playerDamageOn = AddText(damage.object(), "On", Fill(), "Damage on", kCaption).object();
  hub.playerDamageOff = AddText(damage.object(), "Off", Fill(), "Damage off", kCaption).object();
  damage.onClick.Add(hub, &GUIManager::TogglePlayerDamage);
  add("Medals", "+50 medals").onClick.Add(hub, &GUIManager::FreeMedals, 50);
  add("Cash", "+5000 cash").onClick.Add(hub, &GUIManager::FreeCash, 5000);
  add("UnlockNext", "Unlock next").onClick.Add(hub, &GUIManager::ForceUnlockNextMission);
  add("UnlockAll", "Unlock all").onClick.Add(hub, &GUIManager::ForceUnlockAllMission);
  add("LockAll", "Lock all").onClick.Add(hub, &GUIManager::ForceLockAllMission);
  add("Interstitial", "Interstitial").onClick.Add(hub, &GUIManager::TestShowInterstial);
  add("Banner", "Banner").onClick.Add(hub, &GUIManager::TestShowBanner);
  add("Reset", "Reset progress").onClick.Add(hub, &GUIManager::ResetProgress);
  hub.additionalStars = AddInputField(column, "Stars", Sized(272, 48), {}, 4);
  // Replaces the hub's whole list with this single panel. The panel starts hidden and is found
  // again through that list.
  hub.debugPanels = {panel};
  panel.SetActive(false);
}

}  // namespace

// Builds a two-way look: a plain and a highlighted button stacked in one box that takes the
// clicks. Callers keep both looks and show one of them; if both are active, the highlighted one
// lies on top.
Choice AddChoice(Object& parent, Name name, const Place& place, Term term, IconName icon) {
  Object& box = AddBox(parent, name, place);
  Object& plain = AddButton(box, "Plain", Fill(), term, icon, kRaised).object();
  Object& selected = AddPrimaryButton(box, "Selected", Fill(), term, icon).object();
  // The looks take no touches of their own; the box is the button.
  plain.Require<Button>().SetEnabled(false);
  selected.Require<Button>().SetEnabled(false);
  // The order is button, selected, plain, although the plain look is built first. Both looks are
  // objects, so swapping them would compile and show every choice the wrong way round.
  return {MakeButton(box), selected, plain};
}

// Builds the painted scene, the soldier and the glow, and moves the scene and the soldier with a
// single clip. Sharing the clip keeps their drift in step, with no second animator to fall out of
// time.
void MenuBackdrop(Object& backdrop, GUIManager& hub) {
  Clip drift("Drift", kDrift, Wrap::PingPong);
  AddTableau(backdrop,
             {"Return", {{"Sky", {-24, 0}}, {"Jungle", {-60, 0}}, {"Helicopter", {260, 30}}}},
             drift);
  // The painting has him left of the middle: mirrored, he stands beside the main panel and looks
  // towards it.
  Object& soldier = AddBox(backdrop, "Soldier");
  Image& figure = AddPicture(soldier, "Figure", Fill().Inset(-50, 0), "Story/Return/Soldier");
  figure.fit = Image::Fit::Cover;
  figure.object().SetLocalScale({-1, 1, 1});
  // The path starts at the backdrop, which carries the animator, so it must match the names
  // "Soldier" and "Figure" above. The figure crosses 120 in one pass and then returns the same
  // way, so there is no jump at either end.
  drift.Position("Soldier/Figure", {{0.0f, Vec3{-60, 0, 0}}, {drift.length, Vec3{60, 0, 0}}});
  // The hub gets the box, while the clip moves the figure inside it. Hiding or moving the box
  // therefore does not clash with the drift.
  hub.soldierImage = soldier;
  // The clip is moved away here, so every track has to be added before this line.
  backdrop.Add<Animator>().AddState(std::move(drift));

  Object& embers = AddBox(backdrop, "Flames", BottomStrip(220));
  // Reaches 200 past each side and 120 below the strip, which makes it 340 high. Its middle then
  // lies 170 down, only 50 above the bottom edge, so the brightest part is low and the sides show
  // no end.
  Image& glow = AddPicture(embers, "Glow", Fill().Inset(-200, 0, -200, -120), "UI/Glow",
                           kAmber.WithAlpha(0.28f));
  glow.fit = Image::Fit::Stretch;
  glow.object().Add<Throb>(1.04f, 0.6f, 3.0f);
  hub.flames = embers;
}

// Builds the hub's screens in drawing order, each over those before it. The main panel comes
// first, so the pages and dialogues cover it, and the tester's panel comes last and stays on top.
// Each step also fills the hub's fields, so the hub should not use them until this has returned.
void BuildHubScreens(MenuBuild& build) {
  AddMainPanel(build);
  AddStatistics(build.screen, build.hub);
  AddSettingsScreen(build);
  AddQuitDialogue(build.screen, build.hub);
  AddShareDialogue(build.screen, build.hub);
  AddGamesDialogue(build.screen, build.hub);
  AddModeNotice(build.screen, build.hub);
  AddRatePrompt(build.screen, build.hub);
  AddDebugPanel(build.screen, build.hub);
}

}  // namespace game
