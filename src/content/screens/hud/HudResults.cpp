// The screens of a won, a lost and an endless mission.
#include "content/screens/ads/AdScreens.h"
#include "content/screens/hud/HudParts.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/storage/Prefs.h"
#include "foundation/PrefKeys.h"
#include "foundation/SoundSettings.h"

namespace game {
namespace {

using namespace kit;
using Handler = void (GUIManagerInGame::*)();

constexpr float kWidth = 860.0f;
constexpr float kOfferHeight = 54.0f;
constexpr Place kSummary = Top({0, 236}, {kWidth, 262});
/// The rewards' half of the summary.
constexpr Place kRewards = RightStrip(350, 20).Inset(0, 20);
// Passed to the offer button as the size of the bonus, in percent.
constexpr int kExtraCashPercent = 50;

/// A reward whose icon and number the result's timeline reveals.
struct Tile {
  // References to components that the card owns. The manager gets both, because icon and number
  // appear at different moments.
  Image& icon;
  Text& amount;
};

// The caption also names the card. Icon and amount start switched off while the card and its
// caption stay visible, so the row keeps its shape before the numbers come in.
Tile AddTile(Object& row, Term caption, const Sprite& picture, Color tint = colors::kWhite) {
  Object& card = AddCard(row, caption, Fill());
  AddLabel(card, TopStrip(26, 8).Inset(8, 0), caption, kCaption);
  Image& icon = AddPicture(card, "Icon", Center({0, 6}, {58, 58}), picture, tint);
  Text& amount = AddText(card, "Amount", BottomStrip(42, 6).Inset(8, 0), "", kNumber.Sized(34));
  PopIn(icon.object()).SetActive(false);
  amount.object().SetActive(false);
  return {icon, amount};
}

Object& AddTileRow(Object& parent, const Place& place) {
  Object& row = AddRow(parent, "Rewards", place, 12.0f);
  // Tiles are made with Fill and have no width of their own, so the row has to divide its space
  // between them.
  row.Require<LineLayout>().sharesEqually = true;
  return row;
}

Tile AddCashTile(Object& row) {
  const Tile tile = AddTile(row, "Cash", "UI/Cash");
  tile.amount.color = kAmber;
  // The counting sound loops, so whatever starts it must also stop it when the number is reached.
  // It sits on the amount's object, which is inactive until the reveal.
  tile.amount.object().Add<AudioSource>("Sounds/UI/Count").loop = true;
  return tile;
}

// The index sets both the row's place and its slot in statsBar, so it must be unique and within
// that array. Rows are 57 apart and 50 high: index 3 starts at 171 and ends at 221, just inside
// the 226 that the list has.
Text& AddStatistic(GUIManagerInGame& manager, Object& list, int index, Term caption) {
  Object& row = AddBox(list, caption, TopStrip(50, index * 57.0f));
  AddLabel(row, TopStrip(30).Inset(0, 0, 110, 0), caption, Capitals(21).Left());
  manager.statsBar[index] = AddGauge(row, "Bar", BottomStrip(14, 2));
  return AddText(row, "Value", TopRight({}, {104, 30}), "", kNumber.Sized(26).Right());
}

void AddMissionSummary(GUIManagerInGame& manager, Object& screen) {
  Object& panel = SlideIn(AddPanel(screen, "Summary", kSummary), {0, -40}, 0.15f);
  Object& list = AddBox(panel, "Statistics", LeftStrip(430, 30).Inset(0, 18));
  manager.headShotGameOverText = AddStatistic(manager, list, 0, "Head Shots");
  manager.accuracyGameOverText = AddStatistic(manager, list, 1, "Accuracy");
  manager.longestShotGameOverText = AddStatistic(manager, list, 2, "Longest Shot");
  manager.BonusPointsGameOverText = AddStatistic(manager, list, 3, "Bonus Points");

  // Keeps 66 free at the bottom, the 54 of the offers and a gap of 12. The rewards area is 262 -
  // 40 = 222 high, so the tiles get 156.
  Object& row = AddTileRow(panel, kRewards.Inset(0, 0, 0, kOfferHeight + 12.0f));
  const Tile cash = AddCashTile(row);
  const Tile quests = AddTile(row, "Quests", "UI/Medal");
  manager.totalCahsOnSuccessImage = cash.icon;
  manager.totalCahsOnSuccessText = cash.amount;
  manager.totalQuestsOnSuccessImage = quests.icon;
  manager.totalQuestsOnSuccessText = quests.amount;
  manager.otherStatsPanel = panel;
}

// Stands in the same place as the mission summary and starts hidden, so only one of the two should
// be active at a time. Its four tiles take the full width: (820 - 3 * 12) / 4 = 196 each.
void AddEndlessSummary(GUIManagerInGame& manager, Object& screen) {
  Object& panel = SlideIn(AddPanel(screen, "EndlessSummary", kSummary), {0, -40}, 0.15f);
  Object& row = AddTileRow(panel, Fill(20).Inset(0, 0, 0, kOfferHeight + 12.0f));
  const Tile kills = AddTile(row, "Kills", "UI/Skull", kPaper);
  const Tile time = AddTile(row, "Time", "UI/Ring", kPaper);
  // A child of the time icon, so it appears together with the ring when the timeline reveals it.
  AddIcon(time.icon.object(), "Hands", Fill(11), "hourglass_full", kPaper);
  const Tile cash = AddCashTile(row);
  const Tile quests = AddTile(row, "Quests", "UI/Medal");
  manager.totalKillsEndlessImage = kills.icon;
  manager.totalKillsEndlessText = kills.amount;
  manager.totalTimeEndlessImage = time.icon;
  manager.totalTimeEndlessText = time.amount;
  manager.totalCashEndlessImage = cash.icon;
  manager.totalCashEndlessText = cash.amount;
  manager.totalQuestsEndlessImage = quests.icon;
  manager.totalQuestsEndlessText = quests.amount;
  manager.endlessStatsPanel = panel.SetActive(false);
}

/// The HUD tints the button's own picture white and its label gold, so that picture is a rim.
void AddResultButton(GUIManagerInGame& manager, Object& row, Term term, IconName icon,
                     Handler handler, Color color = kRaised) {
  // The face is inset by 2 on the rim, which leaves the white shape visible as a thin border.
  Object& rim = AddShape(row, term, Sized(236, 66), Shape::Outline, colors::kWhite).object();
  Button& face = AddButton(rim, "Face", Fill(2), term, icon, color);
  // The inner button only supplies the look. With it disabled, the click belongs to the rim, which
  // carries the handler.
  face.SetEnabled(false);
  MakeButton(rim).onClick.Add(manager, handler);
  // Button and label are appended together, so the same index in both lists means the same button.
  // Keep the two lines paired.
  manager.endScreenButtons.emplace_back(rim);
  manager.endScreenTexts.emplace_back(LabelOf(face));
}

/// A heading, and the buttons that every result has. The row of buttons is its child "Buttons".
Object& AddOutcome(GUIManagerInGame& manager, Object& screen, Name name, Term title, Color color) {
  // Shared by all three outcomes. Callers add their own content to the returned panel and reach
  // the button row through the name "Buttons".
  Object& panel = AddBox(screen, name);
  Object& heading = SlideIn(AddBox(panel, "Heading", Top({0, 30}, {540, 104})), {0, 40});
  AddPicture(heading, "Glow", Center({0, -20}, {900, 300}), "UI/Glow", color.WithAlpha(0.16f)).fit =
      Image::Fit::Stretch;
  AddLabel(heading, TopStrip(70), title, kDisplay.Tinted(color).Shadowed());
  AddMissionTitle(heading, BottomStrip(32), kHeading.Tinted(kMuted));

  // Raised by the height of a banner plus 18, so an ad at the bottom edge does not cover the
  // buttons. Three of them take 3 * 236 + 2 * 20 = 748 of the 860 available.
  Object& row = AddRow(panel, "Buttons", Bottom({0, kBannerSize.y + 18.0f}, {kWidth, 66}), 20.0f);
  AddResultButton(manager, row, "Menu", "home", &GUIManagerInGame::Menu);
  AddResultButton(manager, row, "Retry", "replay", &GUIManagerInGame::Retry);
  return panel;
}

/// Takes the banners and toasts off the screen while a result is shown, since its heading stands
/// where they do.
class ClearsNotices final : public Component {
 public:
  // Assigned only after the component has been added, so it can still be empty when OnEnable first
  // runs; both handlers check for that.
  Handle<Group> notices;

 private:
  // Uses alpha and not the active flag, so the notices keep running unseen and their timers go on.
  void OnEnable() override {
    if (notices) notices->alpha = 0.0f;
  }
  // Puts back full opacity, not an earlier value, so nothing else should dim this group.
  void OnDisable() override {
    if (notices) notices->alpha = 1.0f;
  }
};

/// The stars land one after the other.
void AddRating(GUIManagerInGame& manager, Object& panel) {
  const std::vector<Handle<Object>> stars = AddStars(panel, "Stars", Top({0, 140}, {290, 84}));
  auto& player = panel.Part("Stars").Add<ClipPlayer>();
  // The list of handles is copied into the callback, because the local vector ends with this
  // function. A rating of 0 plays a clip without events; one above the number of stars makes at()
  // throw.
  manager.onRated.Add(player, [&player, stars](int earned) {
    Clip clip("Rating", 2.5f);
    for (int i = 0; i < earned; ++i) {
      // Stars come 0.45 s apart: 0.6, 1.05 and 1.5 s for three. The clip's 2.5 s has room for
      // them. The last argument of the sound rises with each star, from 1.0 to 1.12 to 1.24.
      clip.At(0.6f + 0.45f * i, player, [star = stars.at(i), i] {
        // The entrance is added while the star is still hidden, so it is in place when the star is
        // switched on.
        star->Add<Entrance>(Vec2{}, 2.4f);
        star->SetActive(true);
        if (SoundEffectsOn()) audio::Play("Sounds/UI/Star", 1.0f, 1.0f + 0.12f * i);
      });
    }
    player.Add(std::move(clip));
    player.Play();
  });
}

void AddOutcomes(GUIManagerInGame& manager, Object& screen) {
  // The summary ends at 236 + 262 = 498, so the hint at 508 stands 10 below it.
  const Place hint = Top({0, 508}, {kWidth, 56});
  const Place emblem = Top({0, 144}, {76, 76});
  // The order of these calls fixes the indices in endScreenButtons: success takes 0 to 2 with
  // "Next" last, failure 3 and 4, endless 5 and 6. A button added in between shifts all that
  // follow.
  Object& success = AddOutcome(manager, screen, "SuccessPanel", "Mission Success", kAmber);
  AddResultButton(manager, success.Part("Buttons"), "Next", "arrow_forward",
                  &GUIManagerInGame::Next, Color::Hex(0x2F5A24));
  AddRating(manager, success);
  manager.hintOnSuccess = AddHint(success, hint);
  manager.succesPanelObj = success;

  Object& failure = AddOutcome(manager, screen, "FailedPanel", "Mission Failed", kDanger);
  AddIcon(failure, "Emblem", emblem, "UI/Skull", kDanger);
  manager.hintOnFailed = AddHint(failure, hint);
  manager.failedPanelObj = failure;

  Object& endless = AddOutcome(manager, screen, "EndlessPanel", "Game Over", kPaper);
  AddIcon(endless, "Emblem", emblem, "all_inclusive", kAmber);
  // Checked once, while the screen is built. The button comes last, at index 7, so leaving it out
  // moves no other index.
  if (prefs::Has(keys::kLeaderboardUserName)) {
    AddResultButton(manager, endless.Part("Buttons"), "Leaderboard", "equalizer",
                    &GUIManagerInGame::LeaderBoardButton);
  }
  manager.endlessPanelObj = endless;
}

void AddOffers(GUIManagerInGame& manager, Object& screen) {
  // The nested boxes repeat the geometry of the summary and its rewards half without being
  // children of either summary. The offers thus stay in place whichever of the two is shown.
  Object& strip = AddBox(AddBox(AddBox(screen, "Offers", kSummary), "Column", kRewards), "Strip",
                         BottomStrip(kOfferHeight));
  FadeIn(strip, 0.3f);
  // The width of 169 matches the tile above: two tiles share 350 with a gap of 12, so (350 - 12) /
  // 2 = 169. The gift takes the same width on the right.
  Object& extraCash = AddBox(strip, "SuccessAdPanel", LeftStrip(169));
  AddOfferButton(extraCash, "ExtraCash", Fill(), AdRewardType::additional_cash, kExtraCashPercent);
  manager.successAdPanelObj = extraCash;
  manager.watchVideoGiftBox = AddGiftOffer(manager, strip, RightStrip(169));
}

}  // namespace

// Builds everything under one blocker, so a single switch shows or hides the whole result. The
// offers follow the summaries because they lie on top of them.
void AddResults(Hud& hud) {
  GUIManagerInGame& manager = hud.manager;
  Object& screen = FadeIn(AddBlocker(hud.dialogs, "Result", 0.84f));
  // Sits on the screen itself, so the notices dim and return exactly with it. GetOrAdd reuses a
  // group that the notices may already have.
  screen.Add<ClearsNotices>().notices = hud.notices.GetOrAdd<Group>();
  AddMissionSummary(manager, screen);
  AddEndlessSummary(manager, screen);
  AddOutcomes(manager, screen);
  AddOffers(manager, screen);
  manager.totalPointsText = AddChip(screen, "Cash", TopRight({20, 20}, kChipSize), "UI/Cash");
  manager.totalMedalsText = AddChip(screen, "Medals", TopRight({20, 76}, kChipSize), "UI/Medal");
  // Hidden only at the end, when all parts exist and the manager holds its references to them.
  manager.successFailedPanelObj = screen.SetActive(false);
}

}  // namespace game
