/*
 * Fills the achievements screen and pays out claims. The first showing collects pointers to the
 * manager's achievements, sorts them and makes the rows; later showings refresh the texts and
 * balances and keep the rows and their order. A claim starts in a row, which calls Claim here to
 * pay the medals and schedule the new balance. The screen owns none of the achievements, so the
 * manager's lists must stay in place while it holds them.
 */
#include "menus/achievements/AchievementsUI.h"

#include "ads/AdsManager_QMX.h"
#include "ads/rewards/AdRewardPopup.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Frame.h"
#include "engine/ui/text/Text.h"
#include "foundation/PrefKeys.h"
#include "foundation/statistics/GameStatisticsManager.h"
#include "menus/achievements/AchievementsManager.h"
#include "menus/achievements/IndividualAchievement.h"
#include "menus/hub/GUIManager.h"

namespace game {
namespace {

/// The balance shows the medals of a claim once they have flown there.
constexpr float kCreditSeconds = 1.0f;

// Prefers the live statistics and falls back to the stored number when there are none. The field
// and the key must name the same balance, or the two paths would disagree.
int Balance(int GameStatisticsManager::*field, std::string_view key) {
  if (const GameStatisticsManager* statistics = GameStatisticsManager::instance.get()) {
    return statistics->*field;
  }
  return prefs::GetInt(key);
}

}  // namespace

void AchievementsUI::OnEnable() {
  UpdateMedals();
  if (cash)
    cash->text = std::to_string(Balance(&GameStatisticsManager::totalCash, keys::kTotalCash));
  // The achievements renew their text before the rows copy it. On the first showing both lists are
  // still empty.
  for (Achievements::Achievement* achievement : allList) achievement->UpdateText();
  for (const Handle<IndividualAchievement>& row : allUIAchievements) {
    row->description->text = row->achievement->text;
  }
  if (std::exchange(built_, true)) return;

  if (scrollContent) rect = scrollContent->Get<Frame>();
  for (AchievementsManager::Group& group : AchievementsManager::GetInstance().allAchievements) {
    for (Achievements::Achievement& achievement : group.achievements) {
      allList.push_back(&achievement);
    }
  }
  Sort();
  Display();
}

void AchievementsUI::Sort() {
  // Written as i + 1 < size because size() - 1 would wrap around on an empty list. Progress of
  // 0.2, 0.9, 0.5 ends as 0.9, 0.5, 0.2.
  for (std::size_t i = 0; i + 1 < allList.size(); ++i) {
    for (std::size_t j = i + 1; j < allList.size(); ++j) {
      if (allList[j]->progress > allList[i]->progress) std::swap(allList[i], allList[j]);
    }
  }
  claimedList.clear();
  for (Achievements::Achievement* achievement : allList) {
    if (achievement->claimed) claimedList.push_back(achievement);
  }
}

// Two passes put the claimed rows last, whatever their progress.
void AchievementsUI::Display() {
  for (Achievements::Achievement* achievement : allList) {
    if (!achievement->claimed) MakeItem(*achievement);
  }
  for (Achievements::Achievement* achievement : claimedList) MakeItem(*achievement);
}

void AchievementsUI::MakeItem(Achievements::Achievement& achievement) {
  // MakeAchievement dereferences the container without a check, so it has to be tested here.
  if (!scrollContent || !SingleAchievement) return;
  Object& row = IndividualAchievement::MakeAchievement(achievement, *this);
  allUIAchievements.emplace_back(row.Get<IndividualAchievement>());
}

void AchievementsUI::Claim(int reward) {
  // Writes the balance from before the payment: with 40 medals and a reward of 10 the label stays
  // at 40 until the delayed update reads 50.
  UpdateMedals();
  // Paid at once, in the save of the claim; the label follows when the medals have flown.
  if (GameStatisticsManager* statistics = GameStatisticsManager::instance.get()) {
    statistics->IncrementMedals(reward);
  } else {
    prefs::SetInt(keys::kTotalMedals, prefs::GetInt(keys::kTotalMedals) + reward);
    prefs::Flush();
  }
  if (AdRewardPopup* popup = AdRewardPopup::instance.get()) {
    popup->ShowAchievementReward(AdRewardType::armor_buy, reward);
  }
  After(kCreditSeconds, &AchievementsUI::UpdateMedals);
}

void AchievementsUI::UpdateMedals() {
  if (!medals) return;
  medals->text = std::to_string(Balance(&GameStatisticsManager::totalMedals, keys::kTotalMedals));
}

void AchievementsUI::Back() {
  if (AdsManager_QMX* ads = AdsManager_QMX::_instance.get()) ads->Hide_AdmobBanner_TopCenter();
  if (GUIManager* hub = GUIManager::instance.get()) {
    hub->UpdateQuestsCount();
    if (hub->mainGui) hub->mainGui->SetActive(true);
  }
  object().SetActive(false);
}

}  // namespace game
