#include <fmt/core.h>

#include "engine/navigation/NavMesh.h"
#include "foundation/Tags.h"
#include "missions/MissionTest.h"
#include "missions/bombs/BombScript.h"
#include "missions/hostages/HostageScript.h"
#include "missions/objectives/Checkpoint.h"
#include "missions/objectives/CollectibleManager.h"
#include "missions/objectives/DestructibleManager.h"

namespace game {
namespace {

/// How far from the walkable surface a soldier may be set down, and a goal may stand.
constexpr float kSpawnSlack = 0.6f;
constexpr float kGoalSlack = 2.5f;

class TunnelMissions : public MissionTest {
 protected:
  /// Opens the scene as the mission card would, and lets the navigation mesh be built.
  void Visit(AllMissions mission) {
    Choose(mission);
    Open(scenes::kTunnel);
    Step(2);
    start_ = game().StartPointOf(MissionSetup::Of(mission).start)->position();
  }

  /// Says what is wrong with a point that should be reachable on foot from the start.
  std::string Fault(Vec3 point, float slack) const {
    const std::optional<Vec3> ground = navigation::NearestPoint(point, slack + 1.0f);
    if (!ground || Length(Flat(*ground - point)) > slack) return "is off the navigation mesh";
    if (!navigation::FindPath(start_, *ground).complete())
      return "cannot be reached from the start";
    return {};
  }

  /// Every goal object of the running mission, with a name for the message.
  static std::vector<std::pair<std::string, Vec3>> Goals() {
    std::vector<std::pair<std::string, Vec3>> goals;
    for (const BombScript* bomb : scene::FindAll<BombScript>())
      goals.emplace_back("bomb", bomb->object().position());
    for (const HostageScript* hostage : scene::FindAll<HostageScript>()) {
      goals.emplace_back("hostage", hostage->object().position());
      goals.emplace_back("safe point", hostage->target->position());
    }
    for (const Checkpoint* point : scene::FindAll<Checkpoint>())
      goals.emplace_back(fmt::format("checkpoint {}", point->object().name()),
                         point->object().position());
    if (const auto& packages = CollectibleManager::instance) {
      for (const Handle<Object>& package : packages->collectibles)
        goals.emplace_back("package", package->position());
    }
    if (const auto& targets = DestructibleManager::instance) {
      for (const Handle<Object>& target : targets->destructibles)
        goals.emplace_back("target", target->position());
    }
    return goals;
  }

 private:
  Vec3 start_;
};

constexpr AllMissions kTunnelMissions[] = {
    AllMissions::k_TunnelBombs, AllMissions::k_TunnelDark, AllMissions::k_TunnelHostages_Legendary,
    AllMissions::k_TunnelCollection, AllMissions::k_TunnelDestruction};

TEST_F(TunnelMissions, SoldiersAndGoalsCanBeReachedAndTheirPresetsAndExitExist) {
  for (const AllMissions mission : kTunnelMissions) {
    Visit(mission);
    const Value& presets = state().allGamesConfiguration["TerroristsProperties"];
    const Value* level = state().GetLevelData(NameOf(mission));
    ASSERT_TRUE(level) << NameOf(mission);
    int wave = 0;
    for (const Value& entries : (*level)["Terrorists"].items()) {
      for (const Value& entry : entries.items()) {
        const std::string preset = entry["difficulty"].Text();
        EXPECT_TRUE(presets.Has(preset)) << NameOf(mission) << ": no preset " << preset;
        const std::string at = entry["position"].Text();
        const std::string fault = Fault(GameState::ParseVector3(at), kSpawnSlack);
        EXPECT_EQ(fault, "") << NameOf(mission) << ": the soldier of wave " << wave << " at " << at;
      }
      ++wave;
    }
    // The end rules look up the exit by its tag, and the packages must not carry it.
    const std::size_t exits = mission == AllMissions::k_TunnelBombs ? 0 : 1;
    EXPECT_EQ(scene::FindAllWithTag(tags::kCheckpoint).size(), exits) << NameOf(mission);
    for (const auto& [name, position] : Goals()) {
      EXPECT_EQ(Fault(position, kGoalSlack), "")
          << NameOf(mission) << ": the " << name << " at " << position.x << ", " << position.z;
    }
  }
}

}  // namespace
}  // namespace game
