/*
 * Keeps the player's counters in memory, mirrors them in the preferences and passes new values to
 * the achievements loaded from the plist. Most events end in Count, which raises a counter, saves
 * it and hands the new value to the group of that name. Play time and missions take their own
 * paths, because the first is a float of seconds and the second is read from the saved missions.
 * One lazily made instance owns everything, so pointers to its achievements last only until
 * LoadAchievements runs again or the instance is dropped.
 */
#include "menus/achievements/AchievementsManager.h"

#include <memory>

#include "engine/storage/Plist.h"
#include "engine/storage/Prefs.h"
#include "foundation/GameState.h"
#include "foundation/PrefKeys.h"
#include "foundation/SavedValues.h"
#include "foundation/SharedState.h"
#include "menus/achievements/AchievementKinds.h"

namespace game::Achievements {
namespace {

constexpr std::string_view kResource = "Plists/Achievements";
constexpr std::string_view kPlayTimeCounter = "totalTimePlayed";
constexpr int kSecondsPerMinute = 60;

// "totalKills" becomes "ACHIEVEMENT_DB_totalKills". Changing the prefix or a counter name would
// leave saved progress unread.
std::string Key(std::string_view counter) { return fmt::format("ACHIEVEMENT_DB_{}", counter); }

std::unique_ptr<AchievementsManager> theInstance;

}  // namespace

AchievementsManager& AchievementsManager::GetInstance() {
  if (!theInstance) {
    // Kept before loading, because the achievements look for their manager as they are made.
    theInstance = std::unique_ptr<AchievementsManager>(new AchievementsManager());
    // The counters come first, so that an achievement asking for its current value while it is
    // made gets the saved one.
    theInstance->LoadAll();
    theInstance->LoadAchievements();
  }
  return *theInstance;
}

void AchievementsManager::LoadAll() {
  for (int i = 0; i < kTypeCount; ++i) {
    if (!kKinds[i].counter.empty()) counters_[i] = prefs::GetInt(Key(kKinds[i].counter));
  }
  totalTimePlayed = prefs::GetFloat(Key(kPlayTimeCounter));
}

// Missions have no counter and are not play time, so nothing is written for them here.
void AchievementsManager::Save(Type type) const {
  const std::string_view counter = KindOf(type).counter;
  if (!counter.empty()) prefs::SetInt(Key(counter), CurrentValue(type));
  if (type == Type::k_totalTimePlayed) prefs::SetFloat(Key(kPlayTimeCounter), totalTimePlayed);
}

void AchievementsManager::SaveAll() const {
  for (const Kind& kind : kKinds) Save(TypeOf(kind));
}

void AchievementsManager::LoadAchievements() {
  allAchievements.clear();
  claimedUchievement = completedAchievements = unclaimedMedals = 0;
  const Value table = plist::Load(kResource);
  // Rewards and conditions are paired by index. With three rewards and two conditions the third
  // reward is logged and skipped, while the pairs before it stay; surplus conditions are ignored.
  for (const Value& entry : table["Achievements"]["AllAchievements"].items()) {
    Group group{entry["type"].Text()};
    const std::vector<Value>& rewards = entry["rewards"].items();
    const std::vector<Value>& conditions = entry["conditions"].items();
    for (std::size_t i = 0; i < rewards.size(); ++i) {
      if (!rewards[i].AsInt() || i >= conditions.size() || !conditions[i].AsInt()) {
        log::Error("{}: \"{}\" has a bad reward or condition at {}", kResource, group.type, i);
        continue;
      }
      group.achievements.emplace_back(group.type, *rewards[i].AsInt(), conditions[i].Text());
    }
    allAchievements.push_back(std::move(group));
  }
}

// Play time is turned from seconds into whole minutes: 179.9 seconds give 179 / 60 = 2.
int AchievementsManager::CurrentValue(Type type) const {
  if (type == Type::k_totalTimePlayed) return Truncate(totalTimePlayed) / kSecondsPerMinute;
  if (type == Type::k_mission) return saved::MissionsCompleted();
  return counters_[static_cast<int>(type)];
}

int AchievementsManager::GetAchievementProgressCurrentValue(std::string_view type) const {
  const std::optional<Type> kind = FindType(type);
  return kind ? CurrentValue(*kind) : 0;
}

// The value is the new total, not an increase. If two groups had the same type, the first alone
// would be updated.
void AchievementsManager::UpdateAchievements(Type type, int value) {
  const std::string_view name = KindOf(type).name;
  const auto group = std::ranges::find(allAchievements, name, &Group::type);
  if (group == allAchievements.end()) {
    return log::Info("Achievements List With Key [{}] does not exists", name);
  }
  for (Achievement& achievement : group->achievements) achievement.UpdateList(value);
}

// Meant for kinds whose value lives in counters_; for play time or missions the raised number
// would never be read by CurrentValue.
void AchievementsManager::Count(Type type) {
  const int count = ++counters_[static_cast<int>(type)];
  Save(type);
  UpdateAchievements(type, count);
}

void AchievementsManager::UpdateTotalKills() { Count(Type::k_totalKills); }
void AchievementsManager::UpdateHeadKills() { Count(Type::k_totalHeadKills); }

void AchievementsManager::UpdateWeaponKills() {
  const AllGuns weapon = GameState::GetInstance().currentWeapon;
  log::Info("Current Weapon Achievement = {}", NameOf(weapon));
  for (const Kind& kind : kKinds) {
    if (kind.weapon == weapon) Count(TypeOf(kind));
  }
}

// One shot counts for every distance it reaches, limits included: 55 metres raise the counters for
// 30, 40 and 50, and the longer ones are saved unchanged.
void AchievementsManager::UpdateLongestDistanceShot(float distance) {
  for (const Kind& kind : kKinds) {
    if (kind.metres == 0) continue;
    if (distance >= static_cast<float>(kind.metres)) {
      Count(TypeOf(kind));
    } else {
      Save(TypeOf(kind));
    }
  }
}

// The achievements get minutes, while Save stores the seconds, so the part of a minute is not lost
// between sessions.
void AchievementsManager::UpdateTimeAchievement() {
  UpdateAchievements(Type::k_totalTimePlayed, CurrentValue(Type::k_totalTimePlayed));
  Save(Type::k_totalTimePlayed);
}

void AchievementsManager::UpdateMissions(int completedMissions) {
  UpdateAchievements(Type::k_mission, completedMissions);
}

}  // namespace game::Achievements

namespace game {

// Nothing is saved here, so play time added since the last save is dropped. The next GetInstance
// builds a new manager from the preferences.
void sharedState::ForgetAchievements() { Achievements::theInstance.reset(); }

}  // namespace game
