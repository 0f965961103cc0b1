/*
 * Builds the screen that gives a reward for each video watched, and the reward lists it draws on.
 * Lists, cards, progress bar and dialogs are all stored in one WatchVideoRewardsManager, which is
 * added first because the buttons are bound to it as they are made. The texts and logos that
 * depend on progress start empty, for the manager to fill. Cards, stops and ticks are made in step
 * order, so the same index means the same step throughout.
 */
#include "ads/rewards/WatchVideoRewardsManager.h"
#include "content/screens/ads/AdScreens.h"
#include "foundation/tables/WeaponProperties.h"

namespace game {
namespace {

using namespace kit;
using Ladder = WatchVideoRewardsManager;

RewardButtonDetails Medals(int count) { return {"Medals", count, "UI/Medal", RewardsEnum::Medals}; }
RewardButtonDetails Armor(int count) {
  return {"Armor", count, "UI/Hud/Armor", RewardsEnum::Armor};
}

RewardButtonDetails Grenades(int count) {
  return {"Grenades", count, "UI/Hud/Grenade", RewardsEnum::Gernade};
}

Sprite PictureOf(AllGuns gun) { return fmt::format("WeaponsTrim/{}", NumberOf(gun)); }

/// A gift weapon starts below its first level, so its first upgrade always follows it.
Ladder::RewardRefillData ListEndingIn(AllGuns gun, int medals) {
  const std::string name = WeaponProperties::GetInstance().GetWeaponName(NameOf(gun));
  return {name,
          {Medals(medals),
           Grenades(2),
           Armor(1),
           {name, 1, PictureOf(gun), RewardFor(gun).value()},
           {"Upgrade", 1, PictureOf(gun), RewardFor(gun, 1).value()}}};
}

Ladder::RewardButtonData AddStep(Object& row, Ladder& ladder, int index) {
  constexpr float kShare = 1.0f / Ladder::kSteps;
  // Divides the row into equal shares: with five steps, index 2 spans 0.4 to 0.6. The inset of 6
  // on either side leaves 12 units between neighbouring cards.
  const Place place = Share({index * kShare, 0}, {(index + 1) * kShare, 1}).Inset(6, 0);
  Object& card = AddCard(row, fmt::format("Step{}", index + 1), place);
  Ladder::RewardButtonData step;
  step.ParentButton = MakeButton(card);
  step.ButtonBG = AddShape(card, "Rim", Fill(), Shape::Outline, kAmber);
  step.Heading = AddText(card, "Heading", TopStrip(44, 10).Inset(8, 0), "", Capitals(22));
  step.RewardLogo = AddPicture(card, "Logo", TopStrip(104, 62).Inset(14, 0), {});
  step.CoinsAmount = AddText(card, "Amount", TopStrip(40, 172), "", kNumber.Tinted(kAmber));
  step.RewardSubButton =
      AddPrimaryButton(card, "Watch", BottomStrip(56, 14).Inset(12, 0), "Watch", "play_arrow");
  step.TickGameobject =
      AddIcon(card, "Done", TopRight({8, 56}, {40, 40}), "check_circle", kGood).object();
  // The card and its Watch button do the same thing. Neither passes the step's index, so the
  // manager has to know from its own state which step is meant.
  step.ParentButton->onClick.Add(ladder, &Ladder::WatchVideoForReward);
  step.RewardSubButton->onClick.Add(ladder, &Ladder::WatchVideoForReward);
  return step;
}

void AddProgress(Object& panel, Ladder& ladder) {
  Object& track = AddBox(panel, "Progress", BottomStrip(40, 72).Inset(24, 0));
  ladder.SliderHandle = track.Add<Slider>();
  // The slider just displays progress; a drag must not move it.
  ladder.SliderHandle->interactable = false;
  Object& bar = AddShape(track, "Track", Fill().Inset(0, 14), Shape::Pill, kSunken).object();
  ladder.SliderHandle->fill = AddColor(bar, "Fill", Fill(), kAmber).object().Get<Frame>();
  for (int i = 0; i < Ladder::kSteps; ++i) {
    // Puts each stop in the middle of its share, roughly under its card: with five steps at 0.1,
    // 0.3, 0.5, 0.7 and 0.9.
    const float share = (i + 0.5f) / Ladder::kSteps;
    // The last stop gets a disc and a tick but no slider target, so targetSliderValues is filled
    // for one step fewer than there are stops.
    if (i < Ladder::kSteps - 1) ladder.targetSliderValues[i] = share;
    Object& stop =
        AddPicture(track, "Stop", At({share, 0.5f}, {}, {36, 36}), "UI/Disc", kSteel).object();
    ladder.WatchedVideosTick[i] = AddIcon(stop, "Tick", Fill(), "check_circle", kAmber).object();
  }
  AddLabel(panel, BottomLeft({84, 18}, {320, 40}), "Videos watched", kCaption.Left());
  ladder.VideosWatchedCountText =
      AddText(panel, "Watched", BottomLeft({30, 18}, {48, 40}), "", kNumber.Left());
  ladder.VideosAdsLeftCountText =
      AddText(panel, "OutOfFive", BottomRight({30, 18}, {100, 40}), "", kNumber.Right());
}

void AddCompletion(Object& screen, Ladder& ladder) {
  const Dialog dialog = AddDialog(screen, "ListComplete", "All rewards collected!", {560, 440});
  ladder.RewardGivenLogo = AddPicture(dialog.body, "Logo", Fill().Inset(60, 8, 60, 56), {});
  ladder.RewardGivenText = AddText(dialog.body, "Given", BottomStrip(44), "", kHeading);
  // OK hides the dialog and does nothing else. The handler reads RewardHasbeenGivenGO when
  // clicked, which is why the field can be assigned after it.
  AddPrimaryButton(dialog.buttons, "OK", Sized(240, 68), "OK").onClick.Add(ladder, [&ladder] {
    ladder.RewardHasbeenGivenGO->SetActive(false);
  });
  ladder.RewardHasbeenGivenGO = dialog.root.SetActive(false);
}

}  // namespace

Object& AddRewardLadder(Object& parent) {
  Object& screen = FadeIn(AddBox(parent, "RewardLadder"));
  auto& ladder = screen.Add<Ladder>();
  // Entries stand in step order, so every list, here and in RandomRewardRefills, has five of them.
  ladder.RewardRefills = {ListEndingIn(AllGuns::M1911S, 2), ListEndingIn(AllGuns::Shotgun, 3),
                          ListEndingIn(AllGuns::Sniper, 4), ListEndingIn(AllGuns::AK47, 5)};
  ladder.RandomRewardRefills = {
      {"Supplies", {Grenades(1), Medals(2), Armor(1), Grenades(2), Medals(5)}},
      {"Decorations", {Medals(1), Armor(1), Grenades(2), Medals(3), Armor(2)}}};
  // The highlighted background is the same outline that AddStep gives each card's "Rim"; the
  // normal one is the picture to swap in for it.
  ladder.HighlightedButtonBGSprite = SpriteOf(Shape::Outline);
  ladder.NormalButtonBGSprite = "Promotion/Clear";

  AddBackdrop(screen);
  AddTitleBar(screen, "Free Rewards").back.onClick.Add(ladder, [&screen] {
    screen.SetActive(false);
  });
  Object& panel = AddPanel(screen, "Panel", Center({0, -40}, {912, 540}));
  AddLabel(panel, TopStrip(48, 22).Inset(24, 0), "Watch a video for each reward", kHeading);
  Object& row = AddBox(panel, "Steps", TopStrip(300, 92).Inset(18, 0));
  for (int i = 0; i < Ladder::kSteps; ++i) ladder.rewardButtonsData[i] = AddStep(row, ladder, i);
  AddProgress(panel, ladder);
  AddCompletion(screen, ladder);

  Object& loading = AddBlocker(screen, "LoadingAd");
  AddSpinner(loading, "Spinner", Center({}, {88, 88}));
  // Starts hidden like the completion dialog, so opening the screen shows just the steps and the
  // progress.
  ladder.LoadingAdGO = loading.SetActive(false);
  return screen.SetActive(false);
}

}  // namespace game
