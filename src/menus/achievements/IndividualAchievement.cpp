/*
 * Builds and refreshes one row of the achievements screen. MakeAchievement creates the row, links
 * it to its achievement and screen, and then calls SetUp, which derives the visible parts from the
 * completed and claimed flags. ClaimReward claims the achievement, lets the screen pay, and runs
 * SetUp again so that the row changes to its claimed look.
 */
#include "menus/achievements/IndividualAchievement.h"

#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "foundation/statistics/PlayerAction.h"
#include "menus/achievements/Achievement.h"
#include "menus/achievements/AchievementsUI.h"

namespace game {
namespace {

constexpr int kPercent = 100;

// Handles of plain objects pick this overload over the template below, which goes through the
// component's object.
void SetShown(const Handle<Object>& part, bool shown) {
  if (part) part->SetActive(shown);
}

template <class Part>
void SetShown(const Handle<Part>& part, bool shown) {
  if (part) part->object().SetActive(shown);
}

}  // namespace

Object& IndividualAchievement::MakeAchievement(Achievements::Achievement& shown,
                                               AchievementsUI& screen) {
  Object& row = Instantiate(screen.SingleAchievement, *screen.scrollContent);
  row.SetLocalScale(kOne);
  auto& item = row.Require<IndividualAchievement>();
  item.achievement = &shown;
  item.parent = screen;
  // Must follow the two assignments, since SetUp dereferences the achievement.
  item.SetUp();
  return row;
}

void IndividualAchievement::SetUp() {
  const Achievements::Achievement& shown = *achievement;
  // Pads to two digits: 5 is shown as "+ 05".
  rewardValue->text = fmt::format("+ {:02}", shown.reward);
  achievement->UpdateText();
  description->text = shown.text;
  if (progress) progress->Require<Image>().SetFill(shown.progress);
  // Cutting off the fraction keeps 0.999 at "99 %", so an unfinished achievement does not read as
  // 100.
  progressText->text = fmt::format("{} %", Truncate(shown.progress * kPercent));

  const bool ready = shown.completed && !shown.claimed;
  const bool open = !shown.completed && !shown.claimed;
  SetShown(claimButton, ready);
  SetShown(rewardValue, !shown.claimed);
  SetShown(bgProgress, open);
  SetShown(progress, open);
  SetShown(progressText, open);
  SetShown(tickMark, shown.claimed);
  SetShown(completedButton, shown.claimed);
}

void IndividualAchievement::ClaimReward() {
  // The button shows only then; this keeps a stray second tap from paying again.
  if (!achievement || !achievement->completed || achievement->claimed) return;
  const PlayerAction claim;
  achievement->Claim();
  if (parent) parent->Claim(achievement->reward);
  SetUp();
}

}  // namespace game
