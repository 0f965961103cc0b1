/*
 * Runs a screen that rewards watched videos, with its progress kept in three prefs: the current
 * list, the videos watched in it, and whether the ordered lists are done. WatchVideoForReward
 * shows the loading object, waits a little and asks the ads manager for a video. GiveReward is a
 * separate entry: it moves the stored progress on, pays the step that was current and redraws the
 * screen. Update only eases the progress bar towards the value that the redraw made due.
 */
#include "ads/rewards/WatchVideoRewardsManager.h"

#include "ads/AdsManager_QMX.h"
#include "engine/core/Strings.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/PrefsRange.h"
#include "engine/ui/Widgets.h"
#include "foundation/GameState.h"
#include "foundation/PrefKeys.h"
#include "foundation/statistics/GameStatisticsManager.h"
#include "foundation/statistics/PlayerAction.h"

namespace game {
namespace {

constexpr std::string_view kListKey = "RewardRefillCurrentNum";
constexpr std::string_view kWatchedKey = "RewardVideosWatched";
constexpr std::string_view kOrderedListsDoneKey = "RewardListComplete";
/// The share of its remaining way that the bar covers in a frame.
constexpr float kSliderEase = 0.2f;

int StoredIndex(std::string_view key, int count) {
  // An empty list gives 0 at once, since count - 1 would be -1 and leave no valid range.
  return count > 0 ? prefs::GetIntWithin(key, 0, count - 1, 0) : 0;
}

int Watched() { return StoredIndex(kWatchedKey, WatchVideoRewardsManager::kSteps); }

bool OrderedListsDone() {
  return prefs::GetString(kOrderedListsDoneKey) == strings::FromBool(true);
}

void AddTo(std::string_view key, int amount) { prefs::SetInt(key, prefs::GetInt(key) + amount); }

void Pay(RewardsEnum reward, int amount) {
  if (reward == RewardsEnum::Medals) {
    return GameStatisticsManager::instance->IncrementMedals(amount);
  }
  if (reward == RewardsEnum::Gernade) return AddTo(keys::kGrenades, amount);
  if (reward == RewardsEnum::Armor) return AddTo(keys::kHasArmor, amount);
  const std::optional<WeaponReward> weapon = WeaponOf(reward);
  if (!weapon) return;
  // A weapon itself is stored as 1 whatever the step's amount, so being given it again changes
  // nothing.
  const std::string name = NameOf(weapon->weapon);
  // Every upgrade level raises the weapon's stored level by the step's amount.
  if (weapon->upgrade == 0) return prefs::SetInt(keys::WeaponPurchased(name), 1);
  AddTo(keys::WeaponLevel(name), amount);
}

}  // namespace

void WatchVideoRewardsManager::Awake() {
  // The first copy stays the instance; a later one does not replace it.
  if (!instance) instance = this;
}

void WatchVideoRewardsManager::OnEnable() {
  if (AdsManager_QMX::_instance) {
    AdsManager_QMX::_instance->Show_AdmobBanner_TopCenterAt(AdPosition::Top);
  }
}

void WatchVideoRewardsManager::OnDisable() {
  if (AdsManager_QMX::_instance) AdsManager_QMX::_instance->Hide_AdmobBanner_TopCenter();
}

void WatchVideoRewardsManager::Start() {
  // Only missing keys are written, so progress from an earlier session is kept.
  if (!prefs::Has(kListKey)) prefs::SetInt(kListKey, 0);
  if (!prefs::Has(kWatchedKey)) prefs::SetInt(kWatchedKey, 0);
  if (!prefs::Has(kOrderedListsDoneKey)) {
    prefs::SetString(kOrderedListsDoneKey, strings::FromBool(false));
  }
  UpdateRewardScreen();
}

auto WatchVideoRewardsManager::CurrentRewardRefill() const -> const std::vector<RewardRefillData>& {
  // The flag changes which set the stored list index counts in. AdvanceList sets it only when that
  // index has returned to 0, so the second set begins at its first list.
  return OrderedListsDone() ? RandomRewardRefills : RewardRefills;
}

int WatchVideoRewardsManager::ListIndex() const {
  return StoredIndex(kListKey, static_cast<int>(CurrentRewardRefill().size()));
}

auto WatchVideoRewardsManager::CurrentSteps() const
    -> const std::array<RewardButtonDetails, kSteps>& {
  // The set in use must hold at least one list: for an empty one the index is 0 and at() throws.
  return CurrentRewardRefill().at(ListIndex()).rewardButtonDetails;
}

void WatchVideoRewardsManager::UpdateRewardScreen() {
  const int watched = Watched();
  VideosWatchedCountText->text = fmt::format("0{}", watched);
  VideosAdsLeftCountText->text = fmt::format("{}/{}", watched, kSteps);
  // Also at 0, so that the bar runs back when a new list begins.
  AddSliderValue = true;
  for (int i = 0; i < kSteps; ++i) {
    const RewardButtonDetails& step = CurrentSteps()[i];
    const RewardButtonData& button = rewardButtonsData[i];
    const bool current = i == watched;
    WatchedVideosTick[i]->SetActive(i < watched);
    button.Heading->text = Localized(step.HeadingText);
    button.CoinsAmount->text = std::to_string(step.Amount);
    button.RewardLogo->sprite = step.Logo;
    button.ParentButton->interactable = current;
    button.RewardSubButton->interactable = current;
    button.ButtonBG->sprite = current ? HighlightedButtonBGSprite : NormalButtonBGSprite;
    button.TickGameobject->SetActive(i < watched);
  }
}

void WatchVideoRewardsManager::Update() {
  if (!AddSliderValue) return;
  const int watched = Watched();
  // There is no entry for 0 videos, so after three the target is entry 2. At 0 the stop test below
  // is skipped, because a bar still standing above 0 would pass it at once and never run back.
  const float target = watched == 0 ? 0.0f : targetSliderValues[watched - 1];
  if (watched > 0 && SliderHandle->value() >= target) {
    AddSliderValue = false;
    return;
  }
  // On the way from 0 to 0.5 the bar goes to 0.1, then to 0.18, in ever smaller steps.
  SliderHandle->SetValue(Lerp(SliderHandle->value(), target, kSliderEase));
}

void WatchVideoRewardsManager::WatchVideoForReward() {
  LoadingAdGO->SetActive(true);
  After(random::Range(1.0f, 3.0f), &WatchVideoRewardsManager::CallToWatchRewardedVideo);
}

void WatchVideoRewardsManager::CallToWatchRewardedVideo() {
  if (AdsManager_QMX::_instance) {
    // The amount is 0 here because GiveReward takes it from the current step.
    AdsManager_QMX::_instance->ShowRewardedAd(AdRewardType::watchVideoReward, 0);
  }
  // There may be no video, or the player may skip it.
  LoadingAdGO->SetActive(false);
}

void WatchVideoRewardsManager::GiveReward() {
  if (!running() || !started()) return;
  const PlayerAction action;
  // Taken before the prefs move on. It refers into the lists, which nothing here alters, so it
  // still means the finished step when Pay reads it, even after AdvanceList has chosen another
  // list.
  const RewardButtonDetails& step = CurrentSteps()[Watched()];
  // A step that gives nothing is not passed either.
  if (step.RewardType == RewardsEnum::None) return;
  LoadingAdGO->SetActive(false);
  RewardGivenLogo->sprite = step.Logo;
  RewardGivenLogo->fit = Image::Fit::Inside;
  RewardGivenText->text = Localized(step.HeadingText);

  // The fifth video wraps round, (4 + 1) % 5 = 0, and that 0 marks the list as completed.
  const int watched = (Watched() + 1) % kSteps;
  prefs::SetInt(kWatchedKey, watched);
  if (watched == 0) {
    RewardHasbeenGivenGO->SetActive(true);
    AdvanceList();
  }
  Pay(step.RewardType, step.Amount);
  UpdateRewardScreen();
}

void WatchVideoRewardsManager::AdvanceList() {
  // Three lists go 0, 1, 2 and back to 0. Index and size both depend on the flag, so they are read
  // before it is set. A wrap in the second set writes the flag again, without effect.
  const int next = (ListIndex() + 1) % static_cast<int>(CurrentRewardRefill().size());
  prefs::SetInt(kListKey, next);
  if (next == 0) prefs::SetString(kOrderedListsDoneKey, strings::FromBool(true));
}

}  // namespace game
