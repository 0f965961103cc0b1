#include "content/prefabs/enemies/Enemies.h"
#include "content/prefabs/player/PlayerRig.h"
#include "content/screens/startup/Managers.h"
#include "enemies/emplaced/EnemyGunnerAI.h"
#include "enemies/soldiers/EnemyAI.h"
#include "enemies/soldiers/EnemyAINew.h"
#include "engine/core/Application.h"
#include "engine/storage/Files.h"
#include "engine/storage/Plist.h"
#include "foundation/GameState.h"
#include "foundation/authoring/TemperoryEnemyConfiguration.h"
#include "foundation/debug/DeviceSpecifications.h"
#include "support/Arena.h"
#include "support/EngineTest.h"

namespace game {
namespace {

using enum AllMissions;

/// Indices into EnemyTemplates.
enum Kind { kRifleman = 0, kBomber = 3, kGunner = 5, kCoverSoldier = 8 };

class AuthoringTest : public EngineTest {
 protected:
  AuthoringTest() {
    Open([] {
      Instantiate(ManagersPrefab());
      BuildPlayer();
      BuildEnemyServices();
    });
    Step();
  }

  static Object& Place(Object& wave, Kind kind, Vec3 position, float yaw) {
    Object& enemy = Instantiate(EnemyTemplates().at(kind), position, Euler({0.0f, yaw, 0.0f}));
    enemy.SetParent(&wave);
    return enemy;
  }

  std::optional<Value> Export(TemperoryEnemyConfiguration& tool) {
    tool.path = dataFolder() + "/GameConfigurations.txt";
    if (!tool.GetWaveChildParameters()) return std::nullopt;
    const std::optional<std::string> text = files::Read(tool.path);
    return text ? plist::Parse(*text) : std::nullopt;
  }
};

TEST_F(AuthoringTest, HandPlacedEnemiesBecomeTheMissionsWavesAndTheRestOfTheTableStays) {
  Object& holder = scene::Create("EnemyWaves");
  auto& tool = holder.Add<TemperoryEnemyConfiguration>();
  tool.mission = k_JungleDay_Easy;
  Object& first = holder.AddChild("Wave0");
  Object& second = holder.AddChild("Wave1");
  tool.inGameEnemyWaves = {first, second};

  // A gunner placed before a rifleman is still exported after him.
  Place(first, kGunner, {4.0f, 0.0f, 30.0f}, 90.0f);
  auto& rifleman = *Place(first, kRifleman, {12.5f, 0.0f, 20.0f}, 180.0f).Get<EnemyAI>();
  rifleman.enemyDifficulty = "Static2";
  rifleman.isStaticEnemy = true;
  rifleman.targetTag = "Target1";
  rifleman.viewAngle = 120.0f;
  auto& bomber = *Place(second, kBomber, {-3.0f, 0.0f, 40.0f}, 0.0f).Get<EnemyAI>();
  bomber.enemyDifficulty = "Suicide2";
  auto& cover =
      *Place(second, kCoverSoldier, {0.0f, 0.0f, 25.0f}, 0.0f).GetInChildren<EnemyAINew>();
  cover.enemyDifficulty = EnemyDifficulty::Cover3;
  cover.staticEnemyType = CoverSoldier::StaticType::lyingShooter;

  const std::optional<Value> table = Export(tool);
  ASSERT_TRUE(table);
  const Value& original = GameState::GetInstance().allGamesConfiguration;
  EXPECT_EQ((*table)["k_TunnelBombs"], original["k_TunnelBombs"]);
  EXPECT_EQ((*table)["TerroristsProperties"], original["TerroristsProperties"]);
  const Value& mission = (*table)["k_JungleDay_Easy"];
  ASSERT_EQ(mission.members().size(), 1u);
  const Value& waves = mission["Terrorists"];
  ASSERT_EQ(waves.items().size(), 2u);
  ASSERT_EQ(waves.items()[0].items().size(), 2u);

  const Value& soldier = waves.items()[0].items()[0];
  EXPECT_EQ(soldier["difficulty"].Text(), "Static2");
  EXPECT_EQ(soldier["targetTag"].Text(), "Target1");
  EXPECT_EQ(soldier["viewAngle"].AsFloat(), 120.0f);
  EXPECT_EQ(soldier["isStatic"].Text(), "1");
  EXPECT_EQ(soldier["isSuicide"].Text(), "0");
  // The game reads the place back as it was.
  EXPECT_EQ(GameState::ParseVector3(soldier["position"].Text()), Vec3(12.5f, 0.0f, 20.0f));
  EXPECT_NEAR(GameState::ParseVector3(soldier["rotation"].Text()).y, 180.0f, 0.01f);

  const Value& gunner = waves.items()[0].items()[1];
  EXPECT_EQ(gunner["difficulty"].Text(), "Gunner1");
  EXPECT_EQ(gunner["isGunner"].Text(), "1");
  EXPECT_FALSE(gunner.Has("staticType"));

  const Value& bomberEntry = waves.items()[1].items()[0];
  EXPECT_EQ(bomberEntry["isSuicide"].Text(), "1");
  const Value& coverEntry = waves.items()[1].items()[1];
  EXPECT_EQ(coverEntry["difficulty"].Text(), "Cover3");
  EXPECT_EQ(coverEntry["staticType"].Text(), "lyingShooter");
  EXPECT_FALSE(coverEntry.Has("isStealth"));
}

TEST_F(AuthoringTest, TheDeviceOverlayNamesItsFiguresAndOnlyTheFirstStays) {
  Object& first = scene::Create("Specs");
  auto& specs = first.Add<DeviceSpecifications>();
  Step();
  EXPECT_EQ(DeviceSpecifications::instance.get(), &specs);
  EXPECT_GT(specs.processorCount, 0);
  const std::string text = specs.Describe();
  EXPECT_TRUE(text.starts_with("batteryLevel : "));
  EXPECT_NE(text.find("\n\n systemMemorySize : "), std::string::npos);
  EXPECT_NE(text.find("graphicsMultiThreadedRendering : False"), std::string::npos);

  Handle<Object> second = scene::Create("Specs again");
  second->Add<DeviceSpecifications>();
  Step();
  EXPECT_FALSE(second);
  EXPECT_EQ(DeviceSpecifications::instance.get(), &specs);
}

}  // namespace
}  // namespace game
