// The analytics catalogue, as the local event log keeps it.
#include "content/screens/startup/Managers.h"
#include "engine/core/Strings.h"
#include "engine/storage/Files.h"
#include "engine/storage/Json.h"
#include "engine/storage/Prefs.h"
#include "foundation/GameState.h"
#include "online/analytics/AnalyticsManager.h"
#include "online/analytics/TimeEvents.h"
#include "support/EngineTest.h"

namespace game {
namespace {

// Reads the events back from the log file in the test's data folder, where each line is one JSON
// record. Tests therefore compare what was really written, not what was asked for.
class AnalyticsTest : public EngineTest {
 protected:
  /// Each event as "name {parameters}", in the order sent.
  std::vector<std::string> Events() const {
    std::vector<std::string> events;
    // A log that does not exist yet reads as empty text and gives an empty list.
    const std::string log = files::Read(dataFolder() + "/analytics.log").value_or("");
    for (const std::string& line : strings::Split(log, '\n')) {
      // Splitting at line ends leaves an empty piece after the last one, which is no event.
      if (line.empty()) continue;
      const Value record = json::Parse(line).value_or(Value());
      const Value& parameters = record["parameters"];
      // An event without parameters is given as its bare name, so "Tutorial_skipped" has no braces
      // after it.
      events.push_back(record["event"].Text() +
                       (parameters.IsNull() ? "" : " " + json::Write(parameters)));
    }
    return events;
  }
};

// Compares the whole list, so an extra, lost or reordered event fails. Ten calls give twelve
// events: the launch is logged before any of them, and the weapon upgrade sends two, one general
// and one with the level in its name.
TEST_F(AnalyticsTest, EachOperationSendsItsEventsWithTheirParametersAfterTheLaunch) {
  const AnalyticsManager& analytics = AnalyticsManager::GetInstance();
  analytics.WeaponUpgrade("Armor", 3);
  analytics.WeaponBuy("Grenade");
  analytics.WatchAd(AdRewardType::hp_refill);
  analytics.TutoriaSkipped();
  analytics.FunnelTutorialWithStep(9, "select_missions");
  analytics.AchievementUnlocked("Sharpshooter");
  analytics.AchievementClaimed("Sharpshooter");
  // 2000 is the last second of its window and 2001 the first beyond it, so the two calls also
  // check the border.
  analytics.MissionCompleteTime(2000);
  analytics.MissionFailedTime(2001);
  analytics.AppLaunchedWithBundleCode();
  // The time events carry the current mission's name, so it is asked for here instead of being
  // written into the expected text.
  const std::string mission =
      GameState::GetInstance().MissionName(GameState::GetInstance().currentMission);
  EXPECT_EQ(Events(),
            (std::vector<std::string>{
                "appLaunch",
                R"(Weapon_upgraded {"Weapon Name":"Armor"})",
                R"(Weapon_upgraded_level_3 {"Weapon Name":"Armor"})",
                R"(Weapon_buy {"Weapon Name":"Grenade"})",
                R"(Watch_ad {"Reward Type":"hp_refill"})",
                "Tutorial_skipped",
                "Tut_9_select_missions",
                R"(Achievement_unlocked {"Achievement":"Sharpshooter"})",
                R"(Achievement_claimed {"Achievement":"Sharpshooter"})",
                "Mission_" + mission + R"(_completion_time {"Elapsed time":"[1201-2000]"})",
                "Mission_" + mission + R"(_failed_time {"Elapsed time":">2000"})",
                R"(Version Number {"Version Code":"134"})",
            }));
}

// The windows of AnalyticsManager take whole seconds and include their upper bound: 10 is in the
// first and 11 in the second. A negative time falls into the first.
TEST(AnalyticsWindows, MissionTimesAndFirstSessionTimesHaveTheirOwnBuckets) {
  for (const auto& [seconds, label] :
       std::initializer_list<std::pair<int, std::string_view>>{{-5, "[0-10]"},
                                                               {10, "[0-10]"},
                                                               {11, "[11-30]"},
                                                               {150, "[61-150]"},
                                                               {2000, "[1201-2000]"},
                                                               {2001, ">2000"}}) {
    EXPECT_EQ(AnalyticsManager::GetTimeWindow(seconds), label) << seconds;
  }
  // TimeEvents takes fractions, and a window lasts until the next whole second: 550.9 is still in
  // [401-550], while 551.0 is in the next. Times below ten seconds share the first window.
  for (const auto& [seconds, label] :
       std::initializer_list<std::pair<float, std::string_view>>{{0.0f, "[10-30]"},
                                                                 {29.9f, "[10-30]"},
                                                                 {500.0f, "[401-550]"},
                                                                 {550.9f, "[401-550]"},
                                                                 {551.0f, "[551-700]"},
                                                                 {1200.9f, "[901-1200]"},
                                                                 {1201.0f, "1200+"}}) {
    EXPECT_EQ(TimeEvents::GetTimeWindow(seconds), label) << seconds;
  }
}

TEST_F(AnalyticsTest, TheFirstSessionIsReportedOnceWhenThePlayerFirstLeaves) {
  Open([] {
    scene::Create("TimeEvents").Add<TimeEvents>();
    Instantiate(ManagersPrefab());
  });
  ASSERT_TRUE(TimeEvents::instance);
  // Four missions played but only two different ones, 3 and 7, which gives the counts 4 and 2
  // below.
  for (const int mission : {3, 3, 7, 3}) TimeEvents::instance->AddMissionNum(mission);
  StepFor(40.0f);
  TimeEvents::instance->ReportEvents();
  // The second call must add nothing; a repeated report would make the list longer than three.
  TimeEvents::instance->ReportEvents();
  std::vector<std::string> firstSession;
  for (const std::string& event : Events()) {
    // The log also holds events such as the launch, so only those of the session report are kept.
    if (!strings::Contains(event, "Time Duration") && !strings::Contains(event, "Missions")) {
      continue;
    }
    firstSession.push_back(event);
  }
  EXPECT_EQ(firstSession,
            (std::vector<std::string>{R"(First Session - Time Played {"Time Duration":"[31-60]"})",
                                      R"(Missions Played {"Mission Count":4})",
                                      R"(Unique Missions Played {"Unique Missions":2})"}));
}

}  // namespace
}  // namespace game
