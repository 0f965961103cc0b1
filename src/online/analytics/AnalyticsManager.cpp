/*
 * Turns happenings in the game into named events and hands them to the analytics service. Mission
 * and weapon names are read from GameState at the moment of the call, so a report has to be made
 * before that state moves on. The single instance is made by the first GetInstance and lasts until
 * ForgetAnalytics. The showTestLogs flag governs the console lines alone; events are sent whatever
 * its value.
 */
#include "online/analytics/AnalyticsManager.h"

#include <memory>

#include "engine/services/Analytics.h"
#include "foundation/BuildInfo.h"
#include "foundation/GameState.h"
#include "foundation/SharedState.h"
#include "foundation/tables/WeaponProperties.h"
#include "online/analytics/TimeWindows.h"

namespace game {
namespace {

// The bounds must ascend, because LabelOf takes the first window whose bound is not below the
// time: 30 gives "[11-30]" and 31 gives "[31-60]". The labels are plain text, so changing a bound
// means rewriting its own label and the next one.
constexpr TimeWindow kMissionTimes[] = {
    {10, "[0-10]"},     {30, "[11-30]"},      {60, "[31-60]"},       {150, "[61-150]"},
    {250, "[151-250]"}, {350, "[251-350]"},   {450, "[351-450]"},    {600, "[451-600]"},
    {800, "[601-800]"}, {1200, "[801-1200]"}, {2000, "[1201-2000]"},
};

void Send(std::string_view event) { services::Analytics().Send(event, {}); }

void Send(std::string_view event, std::string key, std::string_view value) {
  services::Analytics().Send(event, Value::Dictionary({{std::move(key), value}}));
}

const std::string& Mission() {
  const GameState& state = GameState::GetInstance();
  return state.MissionName(state.currentMission);
}

// The weapon table is asked by the enumerator's name, and the events carry whatever name it gives
// back.
std::string DisplayName(AllGuns gun) {
  return WeaponProperties::GetInstance().GetWeaponName(NameOf(gun));
}
std::string Primary() { return DisplayName(GameState::GetInstance().primaryWeapon); }
std::string Secondary() { return DisplayName(GameState::GetInstance().secondaryWeapon); }

}  // namespace

AnalyticsManager::AnalyticsManager() { Send("appLaunch"); }

namespace {

// Held by a pointer rather than as a static local, so that ForgetAnalytics can destroy it.
std::unique_ptr<AnalyticsManager> theInstance;

}  // namespace

AnalyticsManager& AnalyticsManager::GetInstance() {
  // The constructor is private, which std::make_unique could not call; hence the plain new.
  if (!theInstance) theInstance = std::unique_ptr<AnalyticsManager>(new AnalyticsManager());
  return *theInstance;
}

// References handed out by GetInstance dangle after this, so none may be kept across a reset.
void sharedState::ForgetAnalytics() { theInstance.reset(); }

void AnalyticsManager::Trace(std::string_view line) const {
  if (showTestLogs) log::Info("{}", line);
}

void AnalyticsManager::AppLaunchedWithBundleCode() const {
  Send("Version Number", "Version Code", CurrentBundleCode::bundleCode);
  Trace(fmt::format("Version Code: {}", CurrentBundleCode::bundleCode));
}

// The mission is part of the event's name and the status is its value, so a mission's starts,
// completions and failures gather under one event.
void AnalyticsManager::SendStatus(std::string_view status, std::string_view traceName) const {
  Send("Mission_" + Mission() + "_status", "Status", status);
  Trace(fmt::format("{} = {}", traceName, Mission()));
}

void AnalyticsManager::MissionStart() const { SendStatus("start", "MissionStart"); }
void AnalyticsManager::MissionComplete() const { SendStatus("complete", "MissionComplete"); }
void AnalyticsManager::MissionFail() const { SendStatus("fail", "MissionFail"); }

void AnalyticsManager::SendTime(std::string_view eventEnding, std::string_view traceName,
                                int seconds) const {
  // The exact seconds are not sent: 75 goes out as "[61-150]".
  const std::string_view window = GetTimeWindow(seconds);
  Send(fmt::format("Mission_{}{}", Mission(), eventEnding), "Elapsed time", window);
  Trace(fmt::format("{} = {} Time = {}", traceName, Mission(), window));
}

void AnalyticsManager::MissionCompleteTime(int seconds) const {
  SendTime("_completion_time", "MissionCompleteTime", seconds);
}

void AnalyticsManager::MissionFailedTime(int seconds) const {
  SendTime("_failed_time", "MissionFailedTime", seconds);
}

// Names the mission by its number, unlike the status and time events, which use its name.
void AnalyticsManager::FunnelMission() const {
  const std::string event =
      fmt::format("Funnel_start_mission_{}", NumberOf(GameState::GetInstance().currentMission));
  Send(event);
  Trace(event);
}

void AnalyticsManager::WeaponUsed() const {
  // Here the weapon is in the event's name and the mission is the value. WeaponUsedMission turns
  // this round, with the mission in the name and both weapons as values.
  Send("Primary_" + Primary() + "_used", "Mission", Mission());
  Send("Secondary_" + Secondary() + "_used", "Mission", Mission());
  Trace(fmt::format("WeaponUsedPrimary = {} Secondary = {} Mission = {}", Primary(), Secondary(),
                    Mission()));
}

void AnalyticsManager::WeaponUsedMission() const {
  services::Analytics().Send(
      "Mission_" + Mission() + "_weapons_used",
      Value::Dictionary({{"Primary Weapon", Primary()}, {"Secondary Weapon", Secondary()}}));
  Trace(fmt::format("WeaponUsedMission Primary = {} Secondary = {} Mission = {}", Primary(),
                    Secondary(), Mission()));
}

void AnalyticsManager::PlayerKilled() const {
  Send("Player_killed", "Mission Name", Mission());
  Trace("PlayerKilled = " + Mission());
}

void AnalyticsManager::WeaponBuy(std::string_view name) const {
  Send("Weapon_buy", "Weapon Name", name);
  Trace(fmt::format("WeaponBuy = {}", name));
}

void AnalyticsManager::WeaponUpgrade(std::string_view name, int level) const {
  Send("Weapon_upgraded", "Weapon Name", name);
  // An upgrade to level 3 sends "Weapon_upgraded" and also "Weapon_upgraded_level_3", so upgrades
  // can be counted overall and by level.
  Send(fmt::format("Weapon_upgraded_level_{}", level), "Weapon Name", name);
  Trace(fmt::format("WeaponUpgrade = {} Level = {}", name, level));
}

void AnalyticsManager::AchievementUnlocked(std::string_view achievement) const {
  Send("Achievement_unlocked", "Achievement", achievement);
  Trace(fmt::format("AchievementUnlocked = {}", achievement));
}

void AnalyticsManager::AchievementClaimed(std::string_view achievement) const {
  Send("Achievement_claimed", "Achievement", achievement);
  Trace(fmt::format("AchievementClaimed = {}", achievement));
}

void AnalyticsManager::WatchAd(AdRewardType type) const {
  Send("Watch_ad", "Reward Type", NameOf(type));
  Trace("WatchAd Reward Type = " + NameOf(type));
}

void AnalyticsManager::TutoriaSkipped() const { Send("Tutorial_skipped"); }

void AnalyticsManager::FunnelTutorialWithStep(int stepNumber, std::string_view stepName) const {
  // Step 6 named "wave_1_complete" becomes "Tut_6_wave_1_complete".
  Send(fmt::format("Tut_{}_{}", stepNumber, stepName));
  Trace(fmt::format("STEP: {}, {}", stepNumber, stepName));
}

std::string_view AnalyticsManager::GetTimeWindow(int seconds) {
  // 2000 still falls in the last window; from 2001 on the label is ">2000".
  return LabelOf(seconds, kMissionTimes, ">2000");
}

}  // namespace game
