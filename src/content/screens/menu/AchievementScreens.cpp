// The achievements screen and its row.
#include "content/screens/menu/MenuScreens.h"
#include "menus/achievements/AchievementsUI.h"
#include "menus/achievements/IndividualAchievement.h"
#include "menus/hub/GUIManager.h"

namespace game {
namespace {

using namespace kit;

// The badge is 72 high, which leaves 16 above and below it in a row of this height.
constexpr float kRowHeight = 104.0f;
constexpr float kRowSpacing = 10.0f;
/// From the row's right edge: the claim button, then the reward.
constexpr Vec2 kClaimSize{200.0f, 64.0f};
// The claim button ends 22 + 200 = 222 from the edge and the reward spans 236 to 360, so text that
// stops at 420 keeps 60 clear. The percentage then takes 420 to 510, and the bar stops at 520.
constexpr float kRightPart = 420.0f;
constexpr float kTextLeft = 116.0f;

// Builds one empty row: it creates the parts and hands them to IndividualAchievement, and writes
// no achievement's data itself.
void BuildRow(Object& root) {
  Put(root, TopStrip(kRowHeight));
  auto& row = root.Add<IndividualAchievement>();
  Object& card = AddCard(root, "Card", Fill());

  Object& badge = AddBox(card, "Badge", Left({22, 0}, {72, 72}));
  AddPicture(badge, "Disc", Fill(), "UI/Disc", kSunken);
  AddIcon(badge, "Icon", Fill(12), "military_tech", kAmber);
  row.tickMark =
      AddIcon(badge, "Tick", BottomRight({-10, -10}, {38, 38}), "check_circle", kGood).object();

  row.description = AddText(card, "Description", Fill().Inset(kTextLeft, 14, kRightPart, 50), "",
                            kHeading.Left());
  Image& fill = AddBar(card, "Progress", Fill().Inset(kTextLeft, 64, kRightPart + 100, 22));
  row.progress = fill.object();
  // The background is taken as the fill's direct parent, so the fill must stay nested right inside
  // it.
  row.bgProgress = *fill.object().parent();
  row.progressText = AddText(card, "Percent", BottomRight({kRightPart, 13}, {90, 36}), "",
                             kNumber.Sized(24).Left().Tinted(kMuted));

  Text& reward = AddText(card, "Reward", Right({kClaimSize.x + 36, 0}, {124, 56}), "",
                         kNumber.Sized(32).Right().Tinted(kAmber));
  AddPicture(reward.object(), "Medal", Left({0, 0}, {48, 48}), "UI/Medal");
  row.rewardValue = reward;

  // Claim and Completed share this place, so the row should show one at a time. Completed is
  // disabled because it only states a result.
  const Place button = Right({22, 0}, kClaimSize);
  Button& claim = AddPrimaryButton(card, "Claim", button, "Claim", "redeem");
  claim.onClick.Add(row, &IndividualAchievement::ClaimReward);
  row.claimButton = claim.object();
  Button& done = AddButton(card, "Completed", button, "Claimed", "check", kRaised);
  done.SetEnabled(false);
  row.completedButton = done.object();
}

}  // namespace

void BuildAchievementScreens(MenuBuild& build) {
  Object& page = FadeIn(AddBox(build.screen, "Achievements"));
  auto& screen = page.Add<AchievementsUI>();
  AddBackdrop(page);
  AddColor(page, "Dim", Fill(), kNight.WithAlpha(0.6f));
  const TitleBar bar = AddTitleBar(page, "Achievements");
  bar.back.onClick.Add(screen, &AchievementsUI::Back);
  // Narrow enough to stay clear of the banner in the middle of the bar, down to 4:3.
  screen.medals = AddChip(bar.right, "Medals", Sized(120, 48), "UI/Medal");
  screen.cash = AddChip(bar.right, "Cash", Sized(150, 48), "UI/Cash");

  const ScrollList list =
      AddScrollList(page, "List", BelowTitleBar().Inset(0, 14, 0, 0), kRowSpacing);
  Put(list.content, TopStrip(0));
  screen.scrollContent = list.content;
  // Only the name and the builder are stored here; the list starts without rows.
  screen.SingleAchievement = {"SingleAchievement", BuildRow};

  // Both hub fields refer to the same page, so hiding it through one hides it for the other.
  build.hub.achievements = page;
  build.hub.achievementsObj = page;
  page.SetActive(false);
}

}  // namespace game
