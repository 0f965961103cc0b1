/*
 * Takes part only in a run with no earlier load on record: Awake then sets the instance, keeps the
 * object across scenes and turns reporting on. Update adds up the time and AddMissionNum the
 * missions until the first pause or quit sends the totals.
 */
#include "online/analytics/TimeEvents.h"

#include "engine/services/Analytics.h"
#include "engine/storage/Prefs.h"
#include "foundation/PrefKeys.h"
#include "online/analytics/TimeWindows.h"

namespace game {
namespace {

constexpr TimeWindow kFirstRunTimes[] = {
    {30, "[10-30]"},    {60, "[31-60]"},    {120, "[61-120]"},
    {250, "[121-250]"}, {400, "[251-400]"}, {550, "[401-550]"},
    {700, "[551-700]"}, {900, "[701-900]"}, {1200, "[901-1200]"},
};

}  // namespace

void TimeEvents::Awake() {
  if (prefs::GetInt(keys::kFirstTimeLoaded) != 0) return log::Info("Already firstTimeLoaded");
  instance = this;
  object().KeepAcrossScenes();
  shouldReportEvents = true;
}

void TimeEvents::Update() {
  if (shouldReportEvents) time += time::Delta();
}

void TimeEvents::OnApplicationPause(bool paused) {
  if (paused) ReportEvents();
}

void TimeEvents::OnApplicationQuit() { ReportEvents(); }

void TimeEvents::AddMissionNum(int missionNumber) {
  // Missions 4, 7 and 4 again make missions 3, while allMissions holds two entries.
  if (std::ranges::count(allMissions, missionNumber) == 0) allMissions.push_back(missionNumber);
  ++missions;
  log::Info("Missions Played = {} Unique Missions Played = {}", missions, allMissions.size());
}

void TimeEvents::ReportEvents() {
  // Reads and clears the flag in one step, so a pause followed by a quit reports once. In later
  // runs Awake has left it false and nothing is sent.
  if (!std::exchange(shouldReportEvents, false)) return;
  const std::string_view window = GetTimeWindow(time);
  const int uniqueMissions = static_cast<int>(allMissions.size());
  AnalyticsService& service = services::Analytics();
  service.Send("First Session - Time Played", Value::Dictionary({{"Time Duration", window}}));
  service.Send("Missions Played", Value::Dictionary({{"Mission Count", missions}}));
  service.Send("Unique Missions Played", Value::Dictionary({{"Unique Missions", uniqueMissions}}));
  log::Info("First Session - Time Played = {} Missions Played = {} Unique Missions Played = {}",
            window, missions, uniqueMissions);
}

std::string_view TimeEvents::GetTimeWindow(float timePlayed) {
  // The fraction is dropped first, so 30.9 seconds still count as 30 and get "[10-30]".
  return LabelOf(Truncate(timePlayed), kFirstRunTimes, "1200+");
}

}  // namespace game
