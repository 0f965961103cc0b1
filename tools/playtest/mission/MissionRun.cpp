/*
 * Plays the open mission frame by frame until something ends it, then gathers the outcome.
 * PlayMission steps the bot and then lets the Chronicle look, and before each step a local test
 * decides whether the mission is over. The cause of a failure and the report on what was left are
 * taken at once, before any further frame changes the scene. After that the bot lets go and the
 * result screen runs, since the stars arrive through its callback.
 */
#include "playtest/mission/MissionRun.h"

#include <filesystem>

#include "enemies/boss/BossAI.h"
#include "enemies/vehicles/CarDamage.h"
#include "engine/core/Application.h"
#include "engine/render/Render.h"
#include "missions/CurrentMission.h"
#include "missions/GUIManagerInGame.h"
#include "missions/GameController.h"
#include "missions/bombs/TargetScript.h"
#include "missions/hostages/HostageScript.h"
#include "missions/training/TutorialManager.h"
#include "player/MissionStatus.h"
#include "player/character/FPSPlayer.h"
#include "player/explosions/GrenadeScript.h"
#include "playtest/mission/Chronicle.h"

namespace playtest {
namespace {

using End = MissionResult::End;

constexpr float kShotSeconds = 10.0f;
constexpr float kStallSeconds = 100.0f;
/// The result screen has counted everything up by then.
constexpr float kResultSeconds = 8.0f;

template <class Part, class Test>
bool AnyIs(Test test) {
  return std::ranges::any_of(scene::FindAll<Part>(), [&](const Part* part) { return test(*part); });
}

/// Asked in the frame in which the mission fails.
Loss CauseOfFailure() {
  // The order decides which loss is named when several hold at once: a bomb that went off and also
  // killed the player counts as Bomb, not Death.
  if (AnyIs<GrenadeScript>([](auto& it) { return it.isC4 && (it.isTrigger || it.broken); }))
    return Loss::Bomb;
  if (AnyIs<HostageScript>([](auto& it) { return it.dead; })) return Loss::Hostage;
  if (AnyIs<TargetScript>([](auto& it) { return it.health < 0.0f; }) ||
      AnyIs<CarDamage>(
          [](auto& it) { return it.isFriendly && (it.isExploded || it.Health <= 0.0f); })) {
    return Loss::Ward;
  }
  if (me::Player().dead()) return Loss::Death;
  // Nothing in the scene explains the failure by now, so it is put down to the boss if there is
  // one, and otherwise to the clock.
  return scene::FindFirst<BossAI>() ? Loss::Boss : Loss::Countdown;
}

void SaveShot(const MissionOptions& options, std::string_view moment) {
  if (options.shotsFolder.empty()) return;
  std::filesystem::create_directories(options.shotsFolder);
  render::SaveScreenshot(fmt::format("{}/mission{:02}-{}.jpg", options.shotsFolder,
                                     NumberOf(CurrentMission()), moment));
}

void ShowResult(Session& session) {
  // Counted on the real clock, not on scene time. The wait ends early when the mission's GUI goes
  // away.
  const float until = time::RealNow() + kResultSeconds;
  while (GUIManagerInGame::instance && time::RealNow() < until) {
    if (!SitThroughAd(session)) session.Step();
  }
  while (SitThroughAd(session)) continue;
}

}  // namespace

std::string MissionResult::Json() const {
  // Indexed by End, so the names must keep the order of the enum.
  constexpr const char* kEnds[] = {"success", "failure", "stall", "timeout"};
  const std::string cause =
      end == End::Failure ? fmt::format(R"(,"cause":"{}")", kLossNames[static_cast<int>(loss)])
                          : "";
  return fmt::format(
      R"({{"mission":{},"result":"{}"{},"kills":{},"seconds":{:.1f},"stars":{},"revives":{},"errors":{}}})",
      mission, kEnds[static_cast<int>(end)], cause, kills, seconds, stars, revives, errors);
}

MissionResult PlayMission(Session& session, const MissionOptions& options) {
  if (!GameController::instance || !GUIManagerInGame::instance) {
    throw std::runtime_error(fmt::format("\"{}\" is no mission", scene::CurrentName()));
  }
  MissionResult result{.mission = NumberOf(CurrentMission())};
  // Shared with the callback, which stays registered after this function returns and must not
  // write to a dead local.
  const auto stars = std::make_shared<int>(0);
  GUIManagerInGame::instance->onRated.Add([stars](int earned) { *stars = earned; });
  const Handle<TutorialManager> training = scene::FindFirst<TutorialManager>();
  Bot bot(session, options.temper);
  Chronicle chronicle(options.verbose);

  // The order matters: a failure outranks a success seen in the same frame, and the time limit is
  // asked last.
  const auto ending = [&]() -> std::optional<End> {
    const GameController& game = *GameController::instance;
    if (status::Failed()) return End::Failure;
    if (GUIManagerInGame::instance->stateGame == GUIManagerInGame::SUCCESS) return End::Success;
    if (training && training->isDone) return End::Success;
    if (game.isEndless && game.currentWaveIndex >= options.endlessWaves) return End::Success;
    // A bot that plays for a loss may have to let things stay quiet, so only the time limit cuts
    // it short.
    const bool awaitsLoss = options.temper.playsFor != Loss::None;
    if (!awaitsLoss && chronicle.quietSeconds() > kStallSeconds) return End::Stall;
    if (time::SinceSceneLoad() > options.timeLimit) return End::Timeout;
    return std::nullopt;
  };
  std::optional<End> end;
  for (float shotAt = 1.0f; !(end = ending());) {
    bot.Step();
    chronicle.Watch(bot);
    if (time::SinceSceneLoad() < shotAt || app::Held()) continue;
    // The first picture comes at 1 s and is named 000; the next are due at 10 s, 20 s and so on.
    // The name follows the due time, so a picture delayed while the app is held still gets its own
    // mark.
    const int mark = FloorToInt(shotAt / kShotSeconds);
    SaveShot(options, fmt::format("{:03.0f}", mark * kShotSeconds));
    shotAt = (mark + 1) * kShotSeconds;
  }

  result.end = *end;
  result.kills = GUIManagerInGame::KilledAnimals;
  result.seconds = time::SinceSceneLoad();
  result.revives = bot.revives();
  if (end == End::Failure) result.loss = CauseOfFailure();
  if (end != End::Success) Chronicle::Report(bot);
  bot.LetGo();
  // Training and endless missions can succeed without the GUI reaching SUCCESS; they have no
  // result screen to wait for here and get half a second instead.
  if (end == End::Failure || GUIManagerInGame::instance->stateGame == GUIManagerInGame::SUCCESS) {
    ShowResult(session);
  } else {
    session.StepFor(0.5f);
  }
  SaveShot(options, "result");
  result.stars = *stars;
  result.errors = log::ErrorCount();
  return result;
}

}  // namespace playtest
