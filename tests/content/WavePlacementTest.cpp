// Every soldier of the authored waves must stand where he can: riflemen on ground that they can
// walk to the mission's action from, snipers and gunners on something solid and not inside it. The
// number of waves must also fit what the mission's rules expect. Failures name the mission.
#include <fmt/core.h>

#include "content/levels/Place.h"
#include "engine/navigation/NavMesh.h"
#include "engine/physics/Physics.h"
#include "engine/storage/Plist.h"
#include "foundation/GameState.h"
#include "foundation/Layers.h"
#include "missions/CurrentMission.h"
#include "support/EngineTest.h"

namespace game {
namespace {

using enum AllMissions;

constexpr LayerMask kSolid = MaskOf(layers::kWorld);
constexpr LayerMask kSolidOrFence = MaskOf(layers::kWorld, layers::kBarrier);

struct WaveCount {
  int least = 1;
  int most = 99;
};

struct Row {
  AllMissions mission;
  std::string_view place;
  Vec3 hub;  ///< On the ground, where every walking soldier must be able to go.
  WaveCount waves;
};

// clang-format off
const Row kRows[] = {
  // One wave for each shipment.
  {k_SeaPortFirst,            "Places/PortDay",   {6, 0, 0}, {5, 5}},
  {k_SeaPortSecond,           "Places/PortDay",   {6, 0, 0}},
  // The rifle shows with the second wave, and the exit with the last.
  {k_SeaPortCollection,       "Places/PortDay",   {6, 0, 0}, {3}},
  {k_SeaPortSniper,           "Places/PortDay",   {6, 0, 0}},
  {k_SeaPortEnemySnipers,     "Places/PortDay",   {6, 0, 0}},
  {k_SeaPortSniper2,          "Places/PortDay",   {6, 0, 0}},
  {k_SeaPortEnemyBazookas,    "Places/PortDay",   {6, 0, 0}},
  {k_SeaPortNight_CarGunners, "Places/PortNight", {6, 0, 0}},
  // One more than the truck's stops.
  {k_SeaPortNight_CarProtect, "Places/PortNight", {6, 0, 0}, {6, 6}},
  {k_SeaPortNight_Flares,     "Places/PortNight", {6, 0, 0}},
  {k_SeaPortNight_Thunder,    "Places/PortNight", {6, 0, 0}},
  {k_SeaPortNight_Escape,     "Places/PortNight", {6, 0, 0}, {6, 6}},
  {k_SeaPort_Endless,         "Places/PortDay",   {6, 0, 0}},
  {k_SeaPortNight_Endless,    "Places/PortNight", {6, 0, 0}},
};
// clang-format on

/// The largest wave of an endless sector.
constexpr int kEndlessWave = 6;

std::string Text(Vec3 point) { return fmt::format("{},{},{}", point.x, point.y, point.z); }

bool Emplaced(std::string_view preset) {
  return preset.find("Sniper") != std::string_view::npos ||
         preset.find("Gunner") != std::string_view::npos;
}

class WavePlacement : public EngineTest {
 protected:
  WavePlacement() : configuration_(plist::Load(GameState::kConfigurationResource)) {}

  void Visit(std::string_view path) {
    if (path == visited_) return;
    visited_ = path;
    Open([&] {
      LoadPlace(scene::Create("Level"), path);
      scene::Create("Navigation").Add<NavMesh>(kSolidOrFence);
    });
    Step(2);
  }

  /// Reports each soldier of a wave who cannot stand where he is put.
  void CheckWave(const Row& row, const std::string& where, const Value& wave) {
    const Value& presets = configuration_["TerroristsProperties"];
    for (std::size_t i = 0; i < wave.items().size(); ++i) {
      const Value& entry = wave.items()[i];
      const std::string who = fmt::format("{} entry {}", where, i);
      const std::string preset = entry["difficulty"].Text();
      if (!NameIsEndless(row.mission)) {
        EXPECT_TRUE(preset == "Custom" ? entry.Has("Custom") : presets.Has(preset))
            << who << ": no preset \"" << preset << "\"";
      }
      const Vec3 at = GameState::ParseVector3(entry["position"].Text());
      if (Emplaced(preset)) {
        const auto floor = physics::Raycast(at + kUp * 0.5f, kDown, 1.0f, kSolid);
        EXPECT_TRUE(floor && std::abs(floor->distance - 0.5f) < 0.15f)
            << who << ": stands on nothing at " << Text(at);
        EXPECT_FALSE(physics::Linecast(at + kUp * 0.3f, at + kUp * 1.7f, kSolid))
            << who << ": stands inside something at " << Text(at);
        continue;
      }
      const std::optional<Vec3> ground = navigation::NearestPoint(at, 1.5f);
      EXPECT_TRUE(ground) << who << ": off the navigation mesh at " << Text(at);
      if (ground) {
        EXPECT_TRUE(navigation::FindPath(*ground, row.hub).complete())
            << who << ": cannot reach the action from " << Text(at);
      }
    }
  }

  static bool NameIsEndless(AllMissions mission) { return mission > k_SeaPortNight_Escape; }

  Value configuration_;
  std::string visited_;
};

TEST_F(WavePlacement, SoldiersStandWhereTheyCanAndTheWavesFitTheRules) {
  for (const Row& row : kRows) {
    Visit(row.place);
    const std::string name = NameOf(row.mission);
    const Value& level = configuration_[name];
    if (NameIsEndless(row.mission)) {
      const std::vector<Value>& sectors = level["Sectors"].items();
      EXPECT_GE(sectors.size(), 2u) << name << ": too few sectors";
      for (std::size_t s = 0; s < sectors.size(); ++s) {
        const std::vector<Value>& pool = sectors[s]["Terrorists"].items();
        EXPECT_FALSE(pool.empty()) << name << " sector " << s << ": no waves";
        for (std::size_t w = 0; w < pool.size(); ++w) {
          const std::string where = fmt::format("{} sector {} wave {}", name, s, w);
          EXPECT_GE(pool[w].items().size(), static_cast<std::size_t>(kEndlessWave))
              << where << ": too small for the endless waves";
          CheckWave(row, where, pool[w]);
        }
      }
      continue;
    }
    const std::vector<Value>& waves = level["Terrorists"].items();
    const int count = static_cast<int>(waves.size());
    EXPECT_TRUE(count >= row.waves.least && count <= row.waves.most)
        << name << ": " << count << " waves, where its rules need " << row.waves.least << " to "
        << row.waves.most;
    for (int w = 0; w < count; ++w) {
      EXPECT_FALSE(waves[w].items().empty()) << name << " wave " << w << ": empty";
      CheckWave(row, fmt::format("{} wave {}", name, w), waves[w]);
    }
  }
}

}  // namespace
}  // namespace game
