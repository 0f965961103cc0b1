/*
 * Keeps one goal's progress, completion and claim, and keeps the manager's shared tallies in step
 * with them. Construction restores the claim from the preferences and works out completion from
 * the manager's current value. Later values arrive through UpdateList, and Claim moves the reward
 * out of the unclaimed medals.
 */
#include "menus/achievements/Achievement.h"

#include "engine/core/Strings.h"
#include "engine/storage/Prefs.h"
#include "foundation/GameState.h"
#include "menus/achievements/AchievementKinds.h"
#include "online/analytics/AnalyticsManager.h"

namespace game::Achievements {
namespace {

/// Applied in single precision, by which a raw reward of 25 pays 16.
constexpr float kRewardShare = 0.6f;

std::string Describe(Type type, const std::string& condition) {
  switch (type) {
    case Type::k_totalKills:
      return fmt::format("{} {} {}", Localized("Kill"), condition, Localized("Enemies"));
    case Type::k_totalHeadKills:
      return fmt::format("{} {}", condition, Localized("HeadShots"));
    case Type::k_totalTimePlayed:
      return fmt::format("{} {}({})", Localized("Loyalty Bonus"), condition, Localized("minutes"));
    case Type::k_mission:
      return fmt::format("{} {}", Localized("Clear Mission"), condition);
    default:
      break;
  }
  // The remaining kinds are told apart by their Kind entry: kills with one weapon, or else a shot
  // over a distance.
  const Kind& kind = KindOf(type);
  if (kind.weapon)
    return fmt::format("{} [{}] {}", kind.weaponLabel, condition, Localized("Kills"));
  return fmt::format("{} {}({})", Localized("Distance Shot"), kind.metres, Localized("meters"));
}

}  // namespace

// Members are initialised in the order of their declaration, so id is built before target and kind
// are moved from. The id holds the raw reward and also names the stored claim, so changing a
// reward or target loses the claim.
Achievement::Achievement(std::string kind, int rawReward, std::string target)
    : id(fmt::format("{}_{}_{}", rawReward, kind, target)),
      reward(CeilToInt(static_cast<float>(rawReward) * kRewardShare)),
      condition(std::move(target)),
      type(std::move(kind)) {
  AchievementsManager& manager = AchievementsManager::GetInstance();
  // Not UpdateList, so a goal already met on loading is not reported as newly unlocked.
  UpdateCompleted(manager.GetAchievementProgressCurrentValue(type));
  claimed = prefs::GetInt(ClaimKey()) == 1;
  if (claimed) {
    ++manager.claimedUchievement;
  } else if (completed) {
    manager.unclaimedMedals += reward;
  }
  UpdateText();
  UpdateProgress();
}

std::string Achievement::ClaimKey() const { return "ACHIEVEMENT_CLAIMED_" + id; }

// A condition that is no number counts as 0, which any value from 0 up meets.
int Achievement::Target() const { return strings::ParseInt(condition).value_or(0); }

// Adds to the tally each time the target is met, so it must not run again for a completed goal;
// UpdateList sees to that.
void Achievement::UpdateCompleted(int value) {
  if (value < Target()) return;
  completed = true;
  ++AchievementsManager::GetInstance().completedAchievements;
}

void Achievement::UpdateText() {
  if (const std::optional<Type> kind = FindType(type)) text = Describe(*kind, condition);
}

// A value of 75 against a target of 50 gives 1.5. A target of 0 would divide by zero, and counts
// as reached.
void Achievement::UpdateProgress() {
  const int value = AchievementsManager::GetInstance().GetAchievementProgressCurrentValue(type);
  progress = Target() == 0 ? 1.0f : static_cast<float>(value) / static_cast<float>(Target());
}

// Progress comes from the manager and completion from the argument. Progress is refreshed before
// the early return, so it goes on rising after completion, while the unlock is reported and its
// medals added once.
void Achievement::UpdateList(int value) {
  UpdateProgress();
  if (completed) return;
  UpdateCompleted(value);
  if (!completed) return;
  AnalyticsManager::GetInstance().AchievementUnlocked(text);
  AchievementsManager::GetInstance().unclaimedMedals += reward;
}

// Expects a completed goal that is not yet claimed: a second call would count the claim and
// subtract the reward again.
void Achievement::Claim() {
  prefs::SetInt(ClaimKey(), 1);
  claimed = true;
  AchievementsManager& manager = AchievementsManager::GetInstance();
  ++manager.claimedUchievement;
  manager.unclaimedMedals -= reward;
  AnalyticsManager::GetInstance().AchievementClaimed(text);
}

void Achievement::Reset() const { prefs::SetInt(ClaimKey(), 0); }

void Achievement::ShowData() const {
  log::Info("Id = {} Completed = {:d} Claimed = {:d}", id, completed, claimed);
}

}  // namespace game::Achievements
