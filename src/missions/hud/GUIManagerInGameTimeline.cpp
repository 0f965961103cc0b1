/*
 * Times what the end screens show. One chain goes from ShowInterstitial through a delay to
 * EnableEndScreenButtons, another from ShowSuccessRewardImages through a delay to
 * ShowSuccessRewardTexts, which starts the counting routines side by side. GameOverStats works out
 * the shares and the bonus, then hands them to a routine of its own. CountingUp tells whether
 * figures are still moving.
 */
#include <algorithm>

#include "ads/AdsManager_QMX.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "foundation/SoundSettings.h"
#include "foundation/statistics/GameStatisticsManager.h"
#include "menus/achievements/AchievementsManager.h"
#include "missions/CurrentMission.h"
#include "missions/GUIManagerInGame.h"
#include "missions/GameController.h"

namespace game {
namespace {

constexpr Color kButtonLabel = Color::Bytes(215, 190, 41);
constexpr float kDisabledAlpha = 50.0f / 255.0f;

// Not capped, so 7 of 5 gives 1.4. A whole of zero or less gives 0, which spares the callers a
// division by zero.
float Ratio(int part, int whole) { return whole > 0 ? static_cast<float>(part) / whole : 0.0f; }

void Write(const std::vector<Handle<Text>>& labels, int number) {
  for (const Handle<Text>& label : labels) {
    label->object().SetActive(true);
    label->text = std::to_string(number);
  }
}

}  // namespace

void GUIManagerInGame::SetEndScreenButtons(bool enabled) {
  const float alpha = enabled ? 1.0f : kDisabledAlpha;
  for (const Handle<Object>& button : endScreenButtons) {
    button->Require<Button>().interactable = enabled;
    button->Require<Image>().color = colors::kWhite.WithAlpha(alpha);
  }
  for (const Handle<Text>& label : endScreenTexts) label->color = kButtonLabel.WithAlpha(alpha);
}

void GUIManagerInGame::EnableEndScreenButtons() {
  // Winning the last mission leads to the closing sequence after three seconds, and this path
  // leaves the buttons as they are.
  if (!missionfailed && NumberOf(CurrentMission()) == GameState::GetInstance().lastMission) {
    After(3.0f, &GUIManagerInGame::GameEndSequence);
  } else {
    SetEndScreenButtons(true);
  }
}

void GUIManagerInGame::ShowInterstitial() {
  if (AdsManager_QMX::_instance) AdsManager_QMX::_instance->ShowGamePauseAd();
  After(2.0f, &GUIManagerInGame::EnableEndScreenButtons);
}

void GUIManagerInGame::ShowSuccessRewardImages() {
  for (const auto& icon :
       {totalCahsOnSuccessImage, totalQuestsOnSuccessImage, totalCashEndlessImage,
        totalQuestsEndlessImage, totalKillsEndlessImage, totalTimeEndlessImage}) {
    icon->object().SetActive(true);
  }
  After(1.0f, &GUIManagerInGame::ShowSuccessRewardTexts);
}

void GUIManagerInGame::ShowSuccessRewardTexts() {
  Run(&GUIManagerInGame::CountUpCash);
  Run(&GUIManagerInGame::CountUp, AchievementsManager::GetInstance().GetUnclaimedAchievements(),
      std::vector{totalQuestsOnSuccessText, totalQuestsEndlessText});
  Run(&GUIManagerInGame::CountUp, KilledAnimals, std::vector{totalKillsEndlessText});
  Run(&GUIManagerInGame::CountUpTime);
}

// Covers the routines alone: the second that ShowSuccessRewardImages waits before starting them
// does not count.
bool GUIManagerInGame::CountingUp() const {
  return IsRunning(&GUIManagerInGame::CountUpCash) || IsRunning(&GUIManagerInGame::CountUp) ||
         IsRunning(&GUIManagerInGame::CountUpTime) ||
         IsRunning(&GUIManagerInGame::CountUpStatistics);
}

Routine GUIManagerInGame::CountUpCash() {
  const std::vector labels{totalCahsOnSuccessText, totalCashEndlessText};
  Write(labels, 0);
  for (const Handle<Text>& label : labels) {
    if (randomCash > 5 && SoundEffectsOn()) label->object().Require<AudioSource>().Play();
  }
  // The target is read anew at every step, since a watched video can raise it.
  for (int shown = 0, step = 0; shown < randomCash - step;) {
    // A sum of 100 goes up by 3 every 0.03 seconds to 99, and the line after the loop writes the
    // 100. From 180 on the step stays at 6, so larger sums take more but shorter waits, still
    // about one second in all.
    step = std::clamp(randomCash / 30, 1, 6);
    shown += step;
    co_await Seconds(Ratio(step, randomCash));
    Write(labels, shown);
  }
  Write(labels, randomCash);
  for (const Handle<Text>& label : labels) label->object().Require<AudioSource>().StopPlaying();
}

Routine GUIManagerInGame::CountUp(int target, std::vector<Handle<Text>> labels) {
  Write(labels, 0);
  // A target of 4 waits 0.25 seconds before each number, so the whole count takes about a second.
  // A target of zero skips the loop.
  for (int shown = 1; shown <= target; ++shown) {
    co_await Seconds(Ratio(1, target));
    Write(labels, shown);
  }
}

Routine GUIManagerInGame::CountUpTime() {
  const float played = GameStatisticsManager::instance->totalTimePlayedCurrentLevel;
  totalTimeEndlessText->object().SetActive(true);
  totalTimeEndlessText->text = GetTimeString(0);
  for (int shown = 0; shown < Truncate(played);) {
    // The cap lets an odd total end exactly: 5 seconds show as 2, 4, 5. A time below one whole
    // second skips the loop, so the division below does not meet a zero.
    shown = std::min(shown + 2, Truncate(played));
    co_await Seconds(0.5f / played);
    totalTimeEndlessText->text = GetTimeString(shown);
  }
}

void GUIManagerInGame::GameOverStats(int headShotsCount, int accuracyCount, int longestShot,
                                     int /*bonusPoints*/) {
  const float headShare = Ratio(headShotsCount, GameController::enemiesShouldDie);
  const float hitShare = Ratio(accuracyCount, 100);
  int bonus = 0;
  if (stateGame == SUCCESS) {
    // Headshots and accuracy weigh half each: 5 of 10 enemies by headshot and 50 percent accuracy
    // earn half of maxBonusPoints. Without success the bonus stays 0 and nothing is credited.
    bonus = Truncate((headShare * 0.5f + hitShare * 0.5f) * maxBonusPoints);
    GameStatisticsManager::instance->GiveBonusPts(bonus);
  }
  Run(&GUIManagerInGame::CountUpStatistics,
      ResultStatistics{{headShare, hitShare, Ratio(longestShot, 100), Ratio(bonus, maxBonusPoints)},
                       {headShotsCount, accuracyCount, longestShot, bonus}});
}

// Takes the statistics by value, since the routine goes on after GameOverStats has returned.
Routine GUIManagerInGame::CountUpStatistics(ResultStatistics statistics) {
  constexpr int kSteps = 20;
  for (int step = 0; step <= kSteps; ++step) {
    // Multiplied before the division, as whole numbers: 7 shows as 3 at step 10 and as exactly 7
    // at step 20.
    const auto shown = [&](int index) { return statistics.values[index] * step / kSteps; };
    headShotGameOverText->text = std::to_string(shown(0));
    accuracyGameOverText->text = fmt::format("{}%", shown(1));
    longestShotGameOverText->text = fmt::format("{}m", shown(2));
    BonusPointsGameOverText->text = fmt::format("+{}", shown(3));
    for (std::size_t i = 0; i < statsBar.size(); ++i) {
      statsBar[i]->SetValue(statistics.shares[i] * Ratio(step, kSteps));
    }
    co_await Seconds(0.1f);
  }
}

}  // namespace game
