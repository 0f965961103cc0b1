// Times the game's frame, without drawing, with a number of soldiers fighting the player on an
// open field with a few walls, and prints one JSON line per count. Each count runs in a process
// of its own, since the game keeps statics.
//
//   enemy-bench [--seconds S] [--counts 0,10,20,30,60]

#include <fmt/format.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

#include "common/Samples.h"
#include "common/TemporaryFolder.h"
#include "content/prefabs/enemies/Enemies.h"
#include "content/prefabs/player/PlayerRig.h"
#include "content/screens/startup/Managers.h"
#include "enemies/damage/CharacterDamage.h"
#include "enemies/routes/RouteWalker.h"
#include "enemies/soldiers/SoldierAI.h"
#include "enemies/weapons/NPCAttack.h"
#include "engine/Runtime.h"
#include "engine/core/Calendar.h"
#include "engine/navigation/NavMesh.h"
#include "engine/platform/Device.h"
#include "engine/storage/Prefs.h"
#include "foundation/GameState.h"
#include "foundation/Layers.h"
#include "foundation/PrefKeys.h"
#include "foundation/statistics/GameStatisticsManager.h"
#include "player/character/FPSPlayer.h"
#include "support/Arena.h"

namespace game {
namespace {

// At this step the warm-up of 3 seconds takes 180 frames, and the default 20 measured seconds take
// 1200.
constexpr float kFrame = 1.0f / 60.0f;
constexpr float kWarmUp = 3.0f;
// Given to soldiers and player alike. A float near 100000 still resolves steps below 0.01, so
// small hits are not rounded away from the harm.
constexpr float kHealth = 1e5f;
/// Riflemen of four presets and cover soldiers of three, in turn.
constexpr int kKinds[] = {0, 1, 2, 4, 8, 9, 10};

struct Result {
  int soldiers = 0;
  int alive = 0;     ///< At the end.
  int shooters = 0;  ///< Soldiers who fired during the measured time.
  int tracers = 0;
  double harm = 0.0;     ///< Dealt to the player during the measured time.
  float closest = 0.0f;  ///< The least distance between two soldiers at the end, flat.
  // Milliseconds of real time, one entry for each measured frame.
  std::vector<double> frames;
};

void Furnish(int soldiers) {
  if (!GameStatisticsManager::instance) Instantiate(ManagersPrefab());
  Object& ground = AddGround(160, layers::kWorld);
  ground.Add<NavMesh>(MaskOf(layers::kWorld, layers::kExplosive));
  BuildPlayer();
  BuildEnemyServices();
  // Walls to run round and to lose sight behind.
  for (int i = 0; i < 6; ++i) {
    // Walls stand at 30, 90, 150 degrees and so on, 16 from the middle and thus inside the ring of
    // soldiers. The same turn places a wall and rotates it, so its broad side faces the player.
    const Quat turn = AngleAxis(60.0f * static_cast<float>(i) + 30.0f, kUp);
    AddBlock(turn * Vec3(0, 1.5f, 16), {5, 3, 0.8f}, layers::kWorld, turn);
  }
  // A ring of soldiers, two deep, facing the player in the middle.
  for (int i = 0; i < soldiers; ++i) {
    // Of 10 soldiers, number 3 stands at 108 degrees and, being odd, 28 out; its kind is
    // kKinds[3], which is 4. Number 7 starts the kinds again.
    const float yaw = 360.0f * static_cast<float>(i) / static_cast<float>(std::max(soldiers, 1));
    const Vec3 at = AngleAxis(yaw, kUp) * Vec3(0, 0, i % 2 == 0 ? 24.0f : 28.0f);
    Object& root = Instantiate(EnemyTemplates().at(kKinds[i % std::size(kKinds)]), at,
                               LookRotation(Flat(-at)));
    if (auto* damage = root.Get<CharacterDamage>()) damage->hitPoints = kHealth;
    // Ordered to attack at once, as the waves of the later missions are.
    if (auto* walker = root.Get<RouteWalker>()) walker->doPatrol = false;
    // The result is used directly, so a kind added to kKinds must have a SoldierAI in its tree.
    root.GetInChildren<SoldierAI>()->SetTarget(tags::kPlayer, true);
  }
}

Result Run(int soldiers, float seconds) {
  const tools::TemporaryFolder data("iron-meadows-bench");
  const std::string& folder = data.path();
  log::SetPrintLevel(log::Level::Error);
  device::SetLanguage("English");
  // A fixed seed and a fixed calendar give each count the same starting conditions.
  runtime::Start({.dataFolder = folder, .seed = 7, .calendar = DateTime{2025, 6, 10, 12}});
  GameState::GetInstance().currentMission = AllMissions::k_JungleDay_Easy;
  scene::Register("Bench", [soldiers] { Furnish(soldiers); });
  scene::Load("Bench");
  runtime::LoadRequestedScene();
  prefs::SetInt(keys::kAutoFire, 0);

  FPSPlayer* player = scene::FindFirst<FPSPlayer>();
  double harm = 0.0;
  // Books what the player lost since the last call, then refills: 99960 points left adds 40 to
  // harm. Calling it before every frame keeps the loss of one frame from carrying into the next.
  // Without a player, harm stays 0.
  const auto keepAlive = [&] {
    if (!player) return;
    harm += kHealth - player->hitPoints;
    player->hitPoints = player->maximumHitPoints = kHealth;
  };
  // A snapshot of each gun's bullet counter; the difference between two of them gives the shots
  // fired in between.
  const auto tracers = [] {
    std::vector<int> fired;
    for (const NPCAttack* gun : scene::FindAll<NPCAttack>()) fired.push_back(gun->bulletCounter);
    return fired;
  };
  for (int i = 0; i < RoundToInt(kWarmUp / kFrame); ++i) {
    keepAlive();
    runtime::Frame(kFrame);
  }
  // Books the last warm-up frame, so that the reset below drops it. The reset also drops the first
  // call's jump from the player's own starting health to kHealth.
  keepAlive();
  harm = 0.0;
  const std::vector<int> before = tracers();
  Result result{soldiers};
  using Clock = std::chrono::steady_clock;
  for (int i = 0; i < RoundToInt(seconds / kFrame); ++i) {
    keepAlive();
    // Started after keepAlive, so only the game's frame is timed.
    const auto start = Clock::now();
    runtime::Frame(kFrame);
    result.frames.push_back(
        std::chrono::duration<double, std::milli>(Clock::now() - start).count());
  }
  // Collects the harm of the last measured frame, which no later pass of the loop would book.
  keepAlive();
  result.harm = harm;
  const std::vector<SoldierAI*> standing = SoldierAI::All();
  result.alive = static_cast<int>(standing.size());
  // Infinity is only the start for the minimum; with fewer than two soldiers there is no pair to
  // replace it, so 0 is reported.
  result.closest = standing.size() < 2 ? 0.0f : kInfinity;
  for (std::size_t i = 0; i < standing.size(); ++i) {
    for (std::size_t j = i + 1; j < standing.size(); ++j) {
      const Vec3 apart = standing[i]->object().position() - standing[j]->object().position();
      result.closest = std::min(result.closest, Length(Flat(apart)));
    }
  }
  const std::vector<int> after = tracers();
  // Guns are paired by index, so both snapshots must list them in the same order. A counter going
  // from 12 to 15 adds 3 tracers and 1 shooter.
  for (std::size_t i = 0; i < std::min(before.size(), after.size()); ++i) {
    result.tracers += after[i] - before[i];
    result.shooters += after[i] > before[i] ? 1 : 0;
  }
  runtime::Stop();
  return result;
}

std::vector<int> ParseCounts(const std::string& text) {
  std::vector<int> counts;
  for (std::size_t at = 0; at < text.size();) {
    // With no comma left, find gives npos and min turns it into the text's end. "0,10" yields 0
    // from position 0, then 10 from position 2, and the next position, 5, ends the loop. A part
    // that is no number makes stoi throw.
    const std::size_t comma = std::min(text.find(',', at), text.size());
    counts.push_back(std::stoi(text.substr(at, comma - at)));
    at = comma + 1;
  }
  return counts;
}

}  // namespace
}  // namespace game

int main(int argc, char** argv) {
  try {
    float seconds = 20.0f;
    std::vector<int> counts{0, 10, 20, 30, 60};
    for (int i = 1; i + 1 < argc; i += 2) {
      const std::string option = argv[i];
      if (option == "--seconds") {
        seconds = std::stof(argv[i + 1]);
      } else if (option == "--counts") {
        counts = game::ParseCounts(argv[i + 1]);
      } else {
        fmt::print(stderr, "usage: enemy-bench [--seconds S] [--counts 0,10,20,30]\n");
        return 2;
      }
    }
    for (const int soldiers : counts) {
      // Output still buffered at the fork would be copied into the child and printed twice.
      std::fflush(stdout);
      const pid_t child = fork();
      if (child < 0) return 1;
      if (child == 0) {
        const game::Result result = game::Run(soldiers, seconds);
        fmt::print(
            R"({{"soldiers":{},"alive":{},"closest_m":{:.2f},"shooters":{},"tracers":{},"harm":{:.0f},)"
            R"("frames":{},)"
            R"("ms_mean":{:.3f},"ms_median":{:.3f},"ms_p99":{:.3f}}})"
            "\n",
            result.soldiers, result.alive, result.closest, result.shooters, result.tracers,
            result.harm, result.frames.size(), tools::Mean(result.frames),
            tools::Percentile(result.frames, 0.5), tools::Percentile(result.frames, 0.99));
        // Needed because _Exit does not flush stdio. Leaving here also keeps the child from going
        // on with the parent's loop.
        std::fflush(stdout);
        std::_Exit(0);
      }
      int status = 0;
      // Waiting before the next fork runs the counts one after another, so they do not compete for
      // the processor. An exception in a child makes it return 1 through the catch below, which
      // ends the whole bench here.
      waitpid(child, &status, 0);
      if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return 1;
    }
    return 0;
  } catch (const std::exception& error) {
    fmt::print(stderr, "enemy-bench: {}\n", error.what());
    return 1;
  }
}
