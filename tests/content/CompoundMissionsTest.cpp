/*
 * Checks the compound's missions in their real scenes: soldiers, goals and route points must stand
 * where the player can get to them. The parameterised fixture opens the scene of each listed
 * mission, and its tests look for paths on the navigation mesh from the place where the player
 * starts. A second fixture plays the boss mission and tests the south gate, once by walking
 * against it and once by felling the leader.
 */
#include <fmt/core.h>

#include "enemies/boss/BossAI.h"
#include "enemies/damage/CharacterDamage.h"
#include "engine/navigation/NavMesh.h"
#include "engine/physics/Physics.h"
#include "missions/MissionTest.h"
#include "missions/hostages/HostageScript.h"
#include "missions/objectives/Checkpoint.h"

namespace game {
namespace {

/// Enemies that hold a post, which may stand where nobody can walk.
bool HoldsAPost(std::string_view preset) {
  // Only the start of the name counts, so presets with any ending after these words are included.
  return preset.starts_with("Gunner") || preset.starts_with("Sniper") ||
         preset.starts_with("Static");
}

/// The missions of the walled town, each in its real scene with its real waves.
class CompoundMissions : public MissionTest, public ::testing::WithParamInterface<AllMissions> {
 protected:
  void SetUp() override {
    Choose(GetParam());
    Open(GameState::SceneName(GetParam()));
    // Lets the scene's objects start up before a test reads them.
    Step(2);
  }

  static std::string Name() { return std::string(NameOf(GetParam())); }
  static Vec3 StartOfPlay() { return game().player1->position(); }

  /// Why a soldier cannot be reached there from the start, if he cannot.
  static std::optional<std::string> Unreachable(Vec3 point) {
    // The search reaches 1 m, wider than the distance accepted below, so that a near miss can be
    // reported with the mesh's closest point. A soldier 0.8 m off to the side gets that message;
    // one 3 m off gets the short one.
    const std::optional<Vec3> onMesh = navigation::NearestPoint(point, 1.0f);
    if (!onMesh) return "is off the navigation mesh";
    if (Length(Flat(*onMesh - point)) > 0.5f || std::abs(onMesh->y - point.y) > 0.3f) {
      return fmt::format(
          "is off the navigation mesh, whose nearest point is {:.2f}, {:.2f}, {:.2f}", onMesh->x,
          onMesh->y, onMesh->z);
    }
    // A path that ends short of the point is not complete and counts as a failure.
    if (!navigation::FindPath(StartOfPlay(), point).complete()) return "cannot be walked to";
    return std::nullopt;
  }
};

TEST_P(CompoundMissions, EverySoldierStandsWhereHeCanBeFoughtAndHasAPreset) {
  const Value& presets = state().allGamesConfiguration["TerroristsProperties"];
  const Value* data = state().GetLevelData(NameOf(GetParam()));
  ASSERT_TRUE(data) << Name() << " has no waves";
  const std::vector<Value>& waves = (*data)["Terrorists"].items();
  ASSERT_FALSE(waves.empty()) << Name() << " has no waves";
  for (std::size_t wave = 0; wave < waves.size(); ++wave) {
    EXPECT_FALSE(waves[wave].items().empty()) << Name() << ": wave " << wave << " is empty";
    for (const Value& entry : waves[wave].items()) {
      const std::string preset = entry["difficulty"].Text();
      const Vec3 position = GameState::ParseVector3(entry["position"].Text());
      const std::string where = fmt::format("{}: wave {}, {} at {}, {}, {}", Name(), wave, preset,
                                            position.x, position.y, position.z);
      // A misspelt difficulty would find no dictionary here, and the soldier would have no
      // properties.
      EXPECT_TRUE(presets[preset].IsDictionary()) << where << " has no preset";
      if (HoldsAPost(preset)) {
        // The ray starts 0.5 above the post and runs 0.8 down, so it accepts ground up to 0.3
        // below the soldier's feet.
        EXPECT_TRUE(physics::Raycast(position + kUp * 0.5f, kDown, 0.8f))
            << where << " stands on nothing";
      } else if (const auto fault = Unreachable(position)) {
        ADD_FAILURE() << where << " " << *fault;
      }
    }
  }
}

TEST_P(CompoundMissions, EveryGoalCanBeReachedFromTheStart) {
  std::vector<std::pair<std::string, Vec3>> goals;
  // Hidden objects are included because a goal may be inactive when the mission opens and still
  // has to be reachable later.
  for (const Checkpoint* point : scene::FindAll<Checkpoint>(Hidden::Include)) {
    goals.emplace_back("the checkpoint", point->object().position());
  }
  for (const HostageScript* hostage : scene::FindAll<HostageScript>(Hidden::Include)) {
    goals.emplace_back("the hostage", hostage->object().position());
    goals.emplace_back("the hostage's safe point", hostage->target->position());
  }
  for (const BossAI* boss : scene::FindAll<BossAI>(Hidden::Include)) {
    goals.emplace_back("the leader", boss->object().position());
  }
  for (const AutoWayPoint* point : scene::FindAll<AutoWayPoint>(Hidden::Include)) {
    goals.emplace_back(
        fmt::format("point {} of route {}", point->waypointNumber, point->waypointGroup),
        point->object().position());
  }
  // Without this check a scene with nothing in it would pass, since the loop below would have
  // nothing to test.
  ASSERT_FALSE(goals.empty()) << Name() << " has neither goals nor routes";
  for (const auto& [goal, position] : goals) {
    EXPECT_TRUE(navigation::FindPath(StartOfPlay(), position).complete())
        << Name() << ": " << goal << " at " << position.x << ", " << position.z
        << " cannot be reached";
  }
}

// The prefix is left empty and the cases are named after their missions. GoogleTest needs these
// names to be unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(, CompoundMissions,
                         ::testing::Values(AllMissions::k_CompoundNight_Boss,
                                           AllMissions::k_CompoundDay_Gunners,
                                           AllMissions::k_CompoundDay_Bombers,
                                           AllMissions::k_CompoundNight_StealthHostage,
                                           AllMissions::k_CompoundNight_Documents),
                         [](const auto& info) { return std::string(NameOf(info.param)); });

class LeaderChase : public MissionTest {
 protected:
  void SetUp() override {
    Choose(k_CompoundNight_Boss);
    Open(GameState::SceneName(k_CompoundNight_Boss));
    Step(2);
  }
};

TEST_F(LeaderChase, TheSouthGateHoldsThePlayerUntilTheLeaderReachesIt) {
  ASSERT_TRUE(StepUntil([] { return hud().gamePlayPanelObj->active(); }, 15.0f));
  // Sets the player down at the same spot before the gate, turns him south and holds the forward
  // key for 2 s. It returns the z he reached, which falls as he goes south, so two calls can be
  // compared.
  const auto walkSouth = [this] {
    GoTo({1.0f, 0.0f, -41.0f});
    AimAt({1.0f, 1.5f, -60.0f});
    input::PushKey(Key::W, true);
    StepFor(2.0f);
    // The key has to be let go, or he would keep walking during later steps.
    input::PushKey(Key::W, false);
    Step();
    return game().player1->position().z;
  };
  EXPECT_GT(walkSouth(), -44.0f);
  // The leader is put at the gate by hand instead of waiting for him to run there.
  scene::Find("EnemyBossPrefab")->SetPosition(Vec3{0.0f, 0.0f, -40.5f});
  Step(3);
  // The same walk that ended before -44 must now pass -46; the gap between the limits keeps a
  // borderline stop from passing as both.
  EXPECT_LT(walkSouth(), -46.0f);
}

TEST_F(LeaderChase, TheSouthGateOpensWhenTheLeaderFallsBeforeIt) {
  ASSERT_TRUE(StepUntil([] { return hud().gamePlayPanelObj->active(); }, 15.0f));
  Object& gate = *scene::Find("Portcullis");
  EXPECT_TRUE(gate.activeSelf());
  scene::Find("EnemyBossPrefab")
      ->Require<CharacterDamage>()
      .ApplyDamage(1000.0f, kForward, kZero, false);
  StepFor(1.0f);
  EXPECT_FALSE(gate.activeSelf());
}

}  // namespace
}  // namespace game
