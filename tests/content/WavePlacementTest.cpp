// Opens each mission's own scene and checks its waves against it: riflemen stand on the navigation
// mesh and, where the player walks, can reach him, as he can reach his goals; snipers and gunners
// stand on something solid and not inside it; presets exist; and the number of waves fits the
// mission's rules. Failures name the mission.
#include <fmt/core.h>

#include "engine/navigation/NavMesh.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Environment.h"
#include "foundation/Tags.h"
#include "missions/MissionTest.h"
#include "missions/objectives/Checkpoint.h"
#include "missions/objectives/WeaponRepository.h"
#include "missions/objectives/WeaponRepositoryManager.h"

namespace game {
namespace {

constexpr LayerMask kSolid = MaskOf(layers::kWorld);

struct WaveCount {
  int least = 1;
  int most = 99;
};

struct Row {
  AllMissions mission{};
  WaveCount waves;
};

using enum AllMissions;

const Row kRows[] = {
    {k_SeaPortFirst, {5, 5}},  // One wave for each shipment.
    {k_SeaPortSecond},
    {k_SeaPortCollection, {3}},  // The rifle shows with the second wave, the exit with the last.
    {k_SeaPortSniper},
    {k_SeaPortEnemySnipers},
    {k_SeaPortSniper2},
    {k_SeaPortEnemyBazookas},
    {k_SeaPortNight_CarGunners},
    {k_SeaPortNight_CarProtect, {6, 6}},  // One more than the truck's stops.
    {k_SeaPortNight_Flares},
    {k_SeaPortNight_Thunder},
    {k_SeaPortNight_Escape, {6, 6}},
    {k_SeaPort_Endless},
    {k_SeaPortNight_Endless},
};

/// The largest wave of an endless sector.
constexpr std::size_t kEndlessWave = 6;

std::string Text(Vec3 point) { return fmt::format("{},{},{}", point.x, point.y, point.z); }

bool Emplaced(std::string_view preset) {
  return preset.find("Sniper") != std::string_view::npos ||
         preset.find("Gunner") != std::string_view::npos;
}

/// Those who hold their ground, whom nobody can draw out.
bool Unmoving(std::string_view preset) {
  return Emplaced(preset) || preset.find("Static") != std::string_view::npos;
}

bool Endless(AllMissions mission) { return mission > k_SeaPortNight_Escape; }

class WavePlacement : public MissionTest {
 protected:
  void Visit(const Row& row) {
    Choose(row.mission);
    Open(GameState::SceneName(NumberOf(row.mission)));
    Step(2);
    const Vec3 start = game().player1->position();
    const std::optional<Vec3> ground = navigation::NearestPoint(start, 2.0f);
    walker_ = MissionSetup::Of(row.mission).fixed ? std::nullopt : ground;
    if (!MissionSetup::Of(row.mission).fixed) {
      EXPECT_TRUE(ground) << NameOf(row.mission) << ": the start is off the navigation mesh";
    }
  }

  /// Reports each soldier of a wave who cannot stand where he is put.
  void CheckWave(const Row& row, const std::string& where, const Value& wave) const {
    const Value& presets = state().allGamesConfiguration["TerroristsProperties"];
    for (std::size_t i = 0; i < wave.items().size(); ++i) {
      const Value& entry = wave.items()[i];
      const std::string who = fmt::format("{} entry {}", where, i);
      const std::string preset = entry["difficulty"].Text();
      if (!Endless(row.mission)) {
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
      if (ground && walker_) {
        EXPECT_TRUE(navigation::FindPath(*ground, *walker_).complete())
            << who << ": cannot reach the player from " << Text(at);
      }
    }
  }

  /// What the waves bring on: the rifle, the exit and the like. None of it may be there before its
  /// wave, or the player could take the rifle or leave by the exit at once. He must be able to walk
  /// up to all of it, and to each shipment that he is to blow up.
  void CheckGoals(const Row& row) const {
    std::vector<std::pair<std::string, Vec3>> goals;
    for (std::size_t i = 0; i < game().EnableWithWaveNumber.size(); ++i) {
      const Object* goal = game().EnableWithWaveNumber[i].get();
      if (!goal) continue;
      EXPECT_FALSE(goal->activeSelf())
          << NameOf(row.mission) << ": wave object " << i << " is there from the start";
      goals.emplace_back(fmt::format("wave object {}", i), goal->position());
    }
    if (WeaponRepositoryManager::instance) {
      for (const Handle<WeaponRepository>& shipment :
           WeaponRepositoryManager::instance->weaponObjects) {
        goals.emplace_back("a shipment", shipment->object().position());
      }
    }
    if (!walker_) return;
    for (const auto& [goal, position] : goals) {
      // Beside it: the navigation mesh keeps clear of a fenced shipment.
      const std::optional<Vec3> ground = navigation::NearestPoint(position, 3.0f);
      EXPECT_TRUE(ground && navigation::FindPath(*walker_, *ground).complete())
          << NameOf(row.mission) << ": the player cannot reach " << goal << " at "
          << Text(position);
    }
  }

  void CheckEndless(const Row& row, const Value& level) const {
    const std::string name = NameOf(row.mission);
    const std::vector<Value>& sectors = level["Sectors"].items();
    EXPECT_GE(sectors.size(), 2u) << name << ": too few sectors";
    for (std::size_t s = 0; s < sectors.size(); ++s) {
      const std::vector<Value>& pool = sectors[s]["Terrorists"].items();
      EXPECT_FALSE(pool.empty()) << name << " sector " << s << ": no waves";
      for (std::size_t w = 0; w < pool.size(); ++w) {
        const std::string where = fmt::format("{} sector {} wave {}", name, s, w);
        EXPECT_GE(pool[w].items().size(), kEndlessWave)
            << where << ": too small for the endless waves";
        CheckWave(row, where, pool[w]);
      }
    }
  }

  void CheckWaves(const Row& row, const Value& level) const {
    const std::string name = NameOf(row.mission);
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

 private:
  std::optional<Vec3> walker_;  ///< Where the player starts on foot; none on a post.
};

TEST_F(WavePlacement, SoldiersAndGoalsStandWhereTheyCanAndTheWavesFitTheRules) {
  for (const Row& row : kRows) {
    Visit(row);
    const Value* level = state().GetLevelData(NameOf(row.mission));
    ASSERT_TRUE(level) << NameOf(row.mission) << ": no entry in the waves' table";
    if (Endless(row.mission)) {
      CheckEndless(row, *level);
    } else {
      CheckWaves(row, *level);
    }
    CheckGoals(row);
  }
}

// Standing in an extraction point and stepping out of it again would take back the goal that these
// missions reach by other means.
TEST_F(WavePlacement, MissionsWonByTheirGoalsHaveNoExtractionPoint) {
  for (const AllMissions mission : {k_SeaPortFirst, k_SeaPortNight_CarGunners}) {
    Visit({mission});
    for (const Checkpoint* point : scene::FindAll<Checkpoint>(Hidden::Include)) {
      EXPECT_NE(point->type, Checkpoint::k_Finish)
          << NameOf(mission) << ": an extraction point at " << Text(point->object().position());
    }
  }
}

// Nothing ends a mission on a post that has stalled: whoever keeps his place must be in sight of
// it, and everyone must be nearer than the fog or the far end of the view.
TEST_F(WavePlacement, FromAPostEveryEnemyCanBeSeen) {
  for (const AllMissions mission :
       {k_SeaPortSniper, k_SeaPortSniper2, k_SeaPortNight_CarGunners, k_SeaPortNight_Flares}) {
    Visit({mission});
    StepFor(0.5f);  // The mission's look is set by then.
    const Camera& view = scene::FindWithTag(tags::kMainCamera)->Require<Camera>();
    const float sight = environment().fog ? environment().fogEnd : view.farPlane;
    const Vec3 eye = game().player->position() + kUp * 1.6f;
    const std::vector<Value>& waves =
        (*state().GetLevelData(NameOf(mission)))["Terrorists"].items();
    for (std::size_t w = 0; w < waves.size(); ++w) {
      for (std::size_t i = 0; i < waves[w].items().size(); ++i) {
        const Value& entry = waves[w].items()[i];
        const Vec3 at = GameState::ParseVector3(entry["position"].Text());
        const std::string who =
            fmt::format("{} wave {} entry {} at {}", NameOf(mission), w, i, Text(at));
        EXPECT_LT(Distance(eye, at), sight) << who << ": beyond sight of the post";
        if (Unmoving(entry["difficulty"].Text())) {
          EXPECT_FALSE(physics::Linecast(eye, at + kUp * 1.3f, kSolid))
              << who << ": cannot be seen from the post";
        }
      }
    }
  }
}

}  // namespace
}  // namespace game
