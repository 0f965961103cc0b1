/*
 * Draws the counters, the pause screen and the result screens afresh on each OnGui call, and acts
 * on a button in the same call that draws it. Flags choose the screen: resume shows the counters,
 * otherwise pause, missionSuccess and missionfailed each bring their own. Update watches the kills
 * and starts Succeed, which sets the flags, and OnGui then settles the result through BeginResult.
 * Buttons end in SetPaused or Leave.
 */
#include "missions/legacy/GUI_Controller.h"

#include "engine/storage/Prefs.h"
#include "foundation/PrefKeys.h"
#include "foundation/SceneNames.h"
#include "missions/CurrentMission.h"
#include "missions/GameController.h"
#include "missions/legacy/Radar.h"

namespace game {
namespace {

constexpr std::string_view kHints[] = {
    "strafing can be used during gun- \nfights. Strafe to avoid heavy damage\nwhenever possible.",
    // NOLINTNEXTLINE(bugprone-suspicious-missing-comma): one hint, over two lines.
    "Hiding behind walls will help you\navoid enemy fire. Use cover behined\n"
    "walls when fightining.",
    "Rifles are powerful than pistols. \nuse them as much as u can.",
    "Take out one enemy at a time. \ndon't over burden yourself.",
    "Flee contact if you are taking \ntoo much damage and re work \nyour attack strategy.",
    "Real soldiers never give up. if \nyou fail, try again until you \nsucceed.",
};
constexpr int kCampaigns = 5;
constexpr int kLastLevel = 20;

int AnyHint() { return random::Range(0, int{std::size(kHints)}); }

void CountCampaignProgress() {
  for (int campaign = 1; campaign <= kCampaigns; ++campaign) {
    const std::string key = keys::CampaignCompleted(campaign);
    // Just the level that the campaign has reached moves it on: with progress at 5, winning level
    // 5 makes it 6, while a replay of level 3 changes nothing.
    if (scene::CurrentName() == fmt::format("GamePlay{}", campaign) &&
        prefs::GetInt(keys::kCurrentLevel) == prefs::GetInt(key)) {
      prefs::SetInt(key, prefs::GetInt(key) + 1);
    }
  }
}

}  // namespace

void GUI_Controller::Awake() {
  hintno_ = AnyHint();
  ResetFlags();
}

void GUI_Controller::Start() {
  KilledAnimals = 0;
  ResetFlags();
}

// Most of these flags are static and outlive the scene, so a new HUD has to clear them.
void GUI_Controller::ResetFlags() {
  gamestart = true;
  missionfailed = false;
  missionSuccess = false;
  SetPaused(false);
}

void GUI_Controller::Update() {
  if (!successPending_ || KilledAnimals < GameController::enemiesShouldDie) return;
  // Cleared before the routine starts, since the kill count stays high enough on the frames that
  // follow.
  successPending_ = false;
  Run(&GUI_Controller::Succeed);
}

Routine GUI_Controller::Succeed() {
  co_await Seconds(1.0f);
  // Ends the counters, which OnGui draws instead of the result for as long as this is set.
  resume = false;
  missionSuccess = true;
  missionfailed = false;
}

void GUI_Controller::SetPaused(bool paused) {
  pause = gameover = paused;
  resume = !paused;
  time::SetScale(paused ? 0.0f : 1.0f);
  if (paused) Hide(joystick);
}

void GUI_Controller::Leave(std::string_view sceneName) {
  gamestart = true;
  // Undoes the zero scale of a pause, since the retry and home buttons can be pressed from there
  // too.
  time::SetScale(1.0f);
  scene::Load(sceneName);
}

void GUI_Controller::BeginResult() {
  gameover = true;
  // OnGui comes here on each call while a result is up; the flag lets the hint and the progress
  // change just once.
  if (!std::exchange(resultPending_, false)) return;
  Hide(joystick);
  hintno_ = AnyHint();
  // Has to come before the next button raises the current level, which the progress is compared
  // with.
  if (missionSuccess) CountCampaignProgress();
}

void GUI_Controller::OnGui() {
  gui::SetVirtualSize({originalWidth, originalHeight});
  if (resume) return DrawCounters();
  // Each screen has a flag of its own, and a success that a failure follows shows both.
  if (pause || missionSuccess || missionfailed) {
    gui::Picture({{0, 0}, {originalWidth, originalHeight}}, BG);
  }
  if (pause) {
    DrawScreen("Game Paused", 90.0f);
    if (MenuButton(-110.0f, resumestyle)) SetPaused(false);
    DrawWaysOut(-10.0f, 90.0f);
  }
  if (missionSuccess) {
    BeginResult();
    DrawScreen("Mission Success", 65.0f);
    const int level = prefs::GetInt(keys::kCurrentLevel);
    if (level < kLastLevel && MenuButton(-110.0f, nextstyle)) {
      prefs::SetInt(keys::kCurrentLevel, level + 1);
      // The same scene again, now with the higher level number.
      Leave(scene::CurrentName());
    }
    DrawWaysOut(-10.0f, 90.0f);
  }
  if (missionfailed) {
    BeginResult();
    DrawScreen("Game Over", 100.0f);
    DrawWaysOut(-60.0f, 60.0f);
  }
}

void GUI_Controller::DrawCounters() {
  const float right = originalWidth;
  const float middle = originalWidth / 2.0f;
  const float ammoY = originalHeight / 2.5f;
  Show(joystick);
  gui::Picture({{right - 310, 50}, {202, 82}}, counterbg);
  gui::Label({{right - 228, 56}, {200, 82}}, std::to_string(KilledAnimals), textstyle);
  gui::Label({{right - 200, 56}, {200, 82}}, fmt::format(" / {}", GameController::enemiesShouldDie),
             textstyle);
  gui::Picture({{middle - 113, 50}, {226, 84}}, healthbg);
  gui::Label({{middle - 40, 45}, {100, 84}}, fmt::format("100 / {}", health), textstyle);
  gui::Picture({{right - 140, ammoY - 22}, {22, 43}}, ammobg);
  gui::Label({{right - 110, ammoY - 15}, {100, 50}},
             fmt::format("{} / {}", magzenebullets, totalbullets), bulletstyle);
  if (!missionfailed && gui::Button({{right - 100, 50}, {90, 70}}, "", pausebtnstyle)) {
    SetPaused(true);
  }
}

void GUI_Controller::DrawScreen(std::string_view title, float titleX) const {
  const Vec2 middle = Vec2{originalWidth, originalHeight} / 2.0f;
  // Hint 2, about rifles, starts 10 units further left.
  const float hintX = hintno_ == 2 ? middle.x - 10.0f : middle.x;
  gui::Label({{titleX, middle.y - 265}, {300, 100}}, title, titlestyle);
  gui::Label({{hintX, middle.y - 60}, {300, 100}}, kHints[hintno_], textstyle);
}

bool GUI_Controller::MenuButton(float belowMiddle, const gui::Style& style) const {
  // With a height of 728 the middle is 364, so -110 puts the button at 254. Being 80 high it ends
  // at 334, and the next one, at -10, starts at 354.
  return gui::Button({{80, originalHeight / 2.0f + belowMiddle}, {274, 80}}, "", style);
}

void GUI_Controller::DrawWaysOut(float retryY, float homeY) {
  if (MenuButton(retryY, retrystyle)) Leave(scene::CurrentName());
  if (!MenuButton(homeY, homestyle)) return;
  if (playerRadarScript) playerRadarScript->DestroypreviousRadarPrefabs();
  Leave(scenes::kMenu);
}

}  // namespace game
