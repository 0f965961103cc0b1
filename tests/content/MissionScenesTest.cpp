#include <fmt/core.h>

#include "engine/navigation/NavMesh.h"
#include "missions/CurrentMission.h"
#include "missions/MissionTest.h"
#include "missions/hostages/HostageScript.h"
#include "missions/objectives/Checkpoint.h"
#include "player/pickups/AmmoPickup.h"
#include "player/pickups/TertiaryWeaponPickup.h"

// Each mission in its own scene, as built: where its soldiers spawn, whether its goals can be
// reached, and whether its waves fit its rules. Opening a scene already fails on any error that
// the level logs, such as a wave count that its goals cannot use.
namespace game {
namespace {

/// A soldier's feet may be this far from the mesh, which keeps a gap from walls.
constexpr float kOnTheMesh = 0.8f;

struct WaveCount {
  AllMissions mission;
  std::size_t least;
  std::size_t most = GameController::kEndless;
};

struct Spawn {
  std::string where;  ///< Which wave and entry, for the message.
  Value entry;
};

class MissionScenes : public MissionTest, public ::testing::WithParamInterface<AllMissions> {
 protected:
  void SetUp() override {
    Choose(GetParam());
    Open(CurrentMissionScene());
    Step(3);
  }

  static std::string name() { return std::string(NameOf(GetParam())); }

  /// Every entry of every wave, or of every sector's pool.
  static std::vector<Spawn> Spawns() {
    std::vector<Spawn> spawns;
    const auto add = [&](const Value& waves, const std::string& prefix) {
      for (std::size_t wave = 0; wave < waves.items().size(); ++wave) {
        const auto& entries = waves.items()[wave].items();
        for (std::size_t n = 0; n < entries.size(); ++n) {
          spawns.push_back({fmt::format("{}wave {} entry {}", prefix, wave, n), entries[n]});
        }
      }
    };
    if (game().isEndless) {
      const auto sectors = state().GetEndlessData(name());
      for (std::size_t i = 0; i < sectors.size(); ++i) {
        if (sectors[i].randomWaves) add(*sectors[i].randomWaves, fmt::format("sector {} ", i));
      }
    } else if (const Value* level = state().GetLevelData(name())) {
      add((*level)["Terrorists"], "");
    }
    return spawns;
  }

  static Vec3 Feet() { return game().player->position(); }
};

TEST_P(MissionScenes, SoldiersSpawnOnTheMeshWithPresetsThatExist) {
  const Value& presets = state().allGamesConfiguration["TerroristsProperties"];
  const std::vector<Spawn> spawns = Spawns();
  ASSERT_FALSE(spawns.empty()) << name() << " has no soldiers";
  for (const auto& [where, entry] : spawns) {
    const std::string preset = entry["difficulty"].Text();
    EXPECT_TRUE(preset == "Custom" || presets[preset].IsDictionary())
        << name() << ", " << where << ": there is no preset \"" << preset << "\"";
    const Vec3 spot = GameState::ParseVector3(entry["position"].Text());
    const std::optional<Vec3> mesh = navigation::NearestPoint(spot, 3.0f);
    EXPECT_TRUE(mesh && Distance(*mesh, spot) < kOnTheMesh)
        << name() << ", " << where << ": (" << spot.x << ", " << spot.y << ", " << spot.z
        << ") is off the navigation mesh"
        << (mesh ? fmt::format(", which passes by ({:.1f}, {:.2f}, {:.1f})", mesh->x, mesh->y,
                               mesh->z)
                 : "");
  }
}

TEST_P(MissionScenes, GoalsCanBeReachedFromTheStart) {
  std::vector<std::pair<std::string, Vec3>> goals;
  for (const Checkpoint* point : scene::FindAll<Checkpoint>(Hidden::Include)) {
    goals.emplace_back("the checkpoint " + point->object().name(), point->object().position());
  }
  for (const HostageScript* hostage : scene::FindAll<HostageScript>(Hidden::Include)) {
    goals.emplace_back("a hostage", hostage->object().position());
    goals.emplace_back("a hostage's safe point", hostage->target->position());
  }
  for (const auto* rifle : scene::FindAll<TertiaryWeaponPickup>(Hidden::Include)) {
    goals.emplace_back("the rifle", rifle->object().position());
  }
  // A mission on a vehicle has nowhere to walk to.
  if (MissionIs(k_JungleNight_Getaway)) goals.clear();
  for (const auto& [goal, position] : goals) {
    EXPECT_EQ(navigation::PathStatus(Feet(), position), NavPath::Status::Complete)
        << name() << ": " << goal << " at (" << position.x << ", " << position.z
        << ") cannot be reached";
  }
}

TEST_P(MissionScenes, WavesFitTheRules) {
  constexpr WaveCount kCounts[] = {
      {k_JungleNight_First, 3}, {k_JungleNight_Getaway, 3}, {k_JungleDaySniper_Legendary, 4, 4}};
  if (game().isEndless) {
    const auto sectors = state().GetEndlessData(name());
    EXPECT_GE(sectors.size(), 2u) << name() << " needs two sectors";
    for (std::size_t i = 0; i < sectors.size(); ++i) {
      ASSERT_TRUE(sectors[i].randomWaves) << name() << ", sector " << i << " has no waves";
      for (const Value& wave : sectors[i].randomWaves->items()) {
        EXPECT_GE(wave.items().size(), 6u) << name() << ", sector " << i << ": a wave is too small";
      }
    }
    return;
  }
  const std::size_t waves = Level::waves();
  EXPECT_GE(waves, 1u) << name() << " has no wave";
  for (const auto& [mission, least, most] : kCounts) {
    if (!MissionIs(mission)) continue;
    EXPECT_TRUE(waves >= least && waves <= most)
        << name() << " has " << waves << " waves, but needs " << least << " to " << most;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Jungle, MissionScenes,
    ::testing::Values(AllMissions::k_JungleDay_Easy, AllMissions::k_JungleDay_Hostages,
                      AllMissions::k_JungleNight_First, AllMissions::k_JungleNight_Sniper,
                      AllMissions::k_JungleNight_Getaway, AllMissions::k_JungleDaySniper_Legendary,
                      AllMissions::k_JungleNightStealth_Legendary, AllMissions::k_JungleDay_Endless,
                      AllMissions::k_JungleNight_Endless),
    [](const auto& info) { return std::string(NameOf(info.param)); });

}  // namespace
}  // namespace game
