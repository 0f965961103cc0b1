#include "engine/core/Application.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Hand.h"
#include "foundation/Layers.h"
#include "foundation/PrefKeys.h"
#include "foundation/Tags.h"
#include "missions/MissionTest.h"
#include "missions/legacy/GUI_Controller.h"
#include "missions/legacy/Radar.h"

namespace game {
namespace {

class OlderHudsTest : public MissionTest {
 protected:
  /// A point of the older HUD's canvas, on the screen.
  static Vec2 OnScreen(Vec2 point) {
    const Vec2 screen = app::ScreenSize();
    return {point.x / 1024.0f * screen.x, screen.y - point.y / 728.0f * screen.y};
  }
  static void OpenOlderHud(std::string_view sceneName) {
    scene::Register(sceneName, [] { scene::Create("Older HUD").Add<GUI_Controller>(); });
    GameController::enemiesShouldDie = 0;
    GUI_Controller::KilledAnimals = 0;
  }
};

// Its success comes a second after the last kill, unless its object is hidden in between; once it
// has come, a failure after it shows its own screen over it and the way on stays open.
TEST_F(OlderHudsTest, TheSuccessWaitsOnItsObjectAndAFailureAfterItLeavesTheNextButton) {
  OpenOlderHud("GamePlay2");
  Open("GamePlay2");
  Object& older = *scene::Find("Older HUD");
  StepFor(0.5f);
  older.SetActive(false);
  StepFor(1.0f);
  older.SetActive(true);
  StepFor(1.0f);
  EXPECT_FALSE(GUI_Controller::missionSuccess);

  prefs::SetInt(keys::kCurrentLevel, 3);
  prefs::SetInt(keys::CampaignCompleted(2), 3);
  Open("GamePlay2");
  StepFor(1.2f);
  ASSERT_TRUE(GUI_Controller::missionSuccess);
  EXPECT_EQ(prefs::GetInt(keys::CampaignCompleted(2)), 4);
  GUI_Controller::missionfailed = true;
  hand.TapAt(OnScreen({217, 294}));
  EXPECT_EQ(prefs::GetInt(keys::kCurrentLevel), 4);
}

// The radar starts two seconds after it wakes, unless it is hidden before then.
TEST_F(OlderHudsTest, TheRadarThatIsHiddenBeforeItStartsNeverShowsItsBlips) {
  Play(k_JungleDay_Easy, WavesOf({1}));
  prefs::SetInt(keys::kMinimap, keys::kOn);
  for (const bool hidden : {false, true}) {
    SCOPED_TRACE(hidden ? "hidden" : "shown");
    Object& body = scene::Create("Body").SetTag(tags::kFlesh);
    Object& holder = scene::Create("Radar");
    Radar& radar = holder.Add<Radar>();
    radar.radarprefab = {"Blip", [](Object&) {}};
    radar.switchDistance = 1000.0f;
    StepFor(1.0f);
    if (hidden) holder.SetActive(false);
    StepFor(0.5f);
    holder.SetActive(true);
    StepFor(1.5f);
    const Object* blip = body.FindChild("radarObject");
    ASSERT_TRUE(blip);
    EXPECT_EQ(blip->layer() == layers::kRadar, !hidden);
  }
}

}  // namespace
}  // namespace game
