/*
 * Checks the authoring tool that turns enemies placed by hand into a mission's entry in the
 * configuration table, and the debug overlay of device figures. The export tests place enemies
 * under wave objects, let the tool write to a scratch file and parse that file again. A second,
 * parameterised suite opens scenes by name and searches them for tool and debug components.
 */
#include <fmt/format.h>
#include <fmt/ranges.h>

#include "content/Scenes.h"
#include "content/prefabs/enemies/Enemies.h"
#include "content/prefabs/player/PlayerRig.h"
#include "content/screens/startup/Managers.h"
#include "enemies/emplaced/EnemyGunnerAI.h"
#include "enemies/soldiers/EnemyAI.h"
#include "enemies/soldiers/EnemyAINew.h"
#include "engine/core/Application.h"
#include "engine/storage/Files.h"
#include "engine/storage/Plist.h"
#include "engine/storage/Resources.h"
#include "engine/storage/Settings.h"
#include "foundation/GameState.h"
#include "foundation/authoring/TemperoryEnemyConfiguration.h"
#include "foundation/debug/DeviceSpecifications.h"
#include "foundation/download/DownloadObbExample.h"
#include "foundation/download/ZAV_LoadingScreen.h"
#include "foundation/localization/LocalizationCSVGenerator.h"
#include "player/debug/Draggable.h"
#include "player/debug/Force.h"
#include "player/debug/KeyCodeDebugger.h"
#include "support/Arena.h"
#include "support/EngineTest.h"

namespace game {
namespace {

using enum AllMissions;

/// Indices into EnemyTemplates.
enum Kind { kRifleman = 0, kBomber = 3, kGunner = 5, kCoverSoldier = 8 };

// Opens a scene with the managers, the player and the enemy services, and runs one frame over it
// before a test places its enemies.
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

  // The kind is used directly as an index into EnemyTemplates, so the values of Kind have to
  // follow the order of that table. The enemy becomes a child of the wave it is to be exported
  // with.
  static Object& Place(Object& wave, Kind kind, Vec3 position, float yaw) {
    Object& enemy = Instantiate(EnemyTemplates().at(kind), position, Euler({0.0f, yaw, 0.0f}));
    enemy.SetParent(&wave);
    return enemy;
  }

  // Points the tool at the test's data folder first, so that the table the game reads is not
  // overwritten. The result is empty if the tool refuses, if the file cannot be read or if it does
  // not parse.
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
  // The order of this list is the order of the exported waves.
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
  // This soldier's AI is looked up among the children, not on the object itself, and its
  // difficulty and static type are enumerators. The export writes them by name, as "Cover3" and
  // "lyingShooter".
  auto& cover =
      *Place(second, kCoverSoldier, {0.0f, 0.0f, 25.0f}, 0.0f).GetInChildren<EnemyAINew>();
  cover.enemyDifficulty = EnemyDifficulty::Cover3;
  cover.staticEnemyType = CoverSoldier::StaticType::lyingShooter;

  // Where the export writes by default is the table that the game reads.
  EXPECT_EQ(resources::Find("Plists/GameConfigurations", plist::kExtension),
            TemperoryEnemyConfiguration::ExportPath());
  const std::optional<Value> table = Export(tool);
  ASSERT_TRUE(table);
  // The table in memory is the measure for what the export must leave alone: other missions and
  // shared properties come back equal.
  const Value& original = GameState::GetInstance().allGamesConfiguration;
  EXPECT_EQ((*table)["k_TunnelBombs"], original["k_TunnelBombs"]);
  EXPECT_EQ((*table)["TerroristsProperties"], original["TerroristsProperties"]);
  const Value& mission = (*table)["k_JungleDay_Easy"];
  // The mission's entry is replaced as a whole and holds nothing but its waves.
  ASSERT_EQ(mission.members().size(), 1u);
  const Value& waves = mission["Terrorists"];
  ASSERT_EQ(waves.items().size(), 2u);
  ASSERT_EQ(waves.items()[0].items().size(), 2u);

  // The rifleman was placed second in this wave but comes first in the export.
  const Value& soldier = waves.items()[0].items()[0];
  EXPECT_EQ(soldier["difficulty"].Text(), "Static2");
  EXPECT_EQ(soldier["targetTag"].Text(), "Target1");
  EXPECT_EQ(soldier["viewAngle"].AsFloat(), 120.0f);
  // Flags are written as the texts "1" and "0".
  EXPECT_EQ(soldier["isStatic"].Text(), "1");
  EXPECT_EQ(soldier["isSuicide"].Text(), "0");
  // The game reads the place back as it was.
  EXPECT_EQ(GameState::ParseVector3(soldier["position"].Text()), Vec3(12.5f, 0.0f, 20.0f));
  // The angle has been through a rotation and back, so it is compared with a tolerance, unlike the
  // position.
  EXPECT_NEAR(GameState::ParseVector3(soldier["rotation"].Text()).y, 180.0f, 0.01f);

  const Value& gunner = waves.items()[0].items()[1];
  // The test sets no difficulty on the gunner, so this is what he gets without one.
  EXPECT_EQ(gunner["difficulty"].Text(), "Gunner1");
  EXPECT_EQ(gunner["isGunner"].Text(), "1");
  // A key that does not apply is left out altogether, not written with an empty value.
  EXPECT_FALSE(gunner.Has("staticType"));

  const Value& bomberEntry = waves.items()[1].items()[0];
  // Only the difficulty was set on the bomber; the flag follows without the test raising it.
  EXPECT_EQ(bomberEntry["isSuicide"].Text(), "1");
  const Value& coverEntry = waves.items()[1].items()[1];
  EXPECT_EQ(coverEntry["difficulty"].Text(), "Cover3");
  EXPECT_EQ(coverEntry["staticType"].Text(), "lyingShooter");
  EXPECT_FALSE(coverEntry.Has("isStealth"));
}

TEST_F(AuthoringTest, AnEndlessMissionsSectorsAreNeverExportedAway) {
  Object& holder = scene::Create("EnemyWaves");
  auto& tool = holder.Add<TemperoryEnemyConfiguration>();
  tool.mission = k_JungleDay_Endless;
  tool.inGameEnemyWaves = {holder.AddChild("Wave0")};
  // Export has set tool.path even though the tool refuses, so the next line looks at the very file
  // that would have been written.
  EXPECT_FALSE(Export(tool));
  EXPECT_FALSE(files::Exists(tool.path));
  // The refusal is reported, and just once.
  EXPECT_EQ(TakeErrors().size(), 1u);
}

TEST_F(AuthoringTest, TheDeviceOverlayNamesItsFiguresAndOnlyTheFirstStays) {
  Object& first = scene::Create("Overlay");
  auto& overlay = first.Add<DeviceSpecifications>();
  Step();
  EXPECT_EQ(DeviceSpecifications::instance.get(), &overlay);
  EXPECT_GT(overlay.processorCount, 0);
  const std::string text = overlay.Describe();
  EXPECT_TRUE(text.starts_with("batteryLevel : "));
  // Figures are set apart by a blank line, and each one after the first begins with a space.
  EXPECT_NE(text.find("\n\n systemMemorySize : "), std::string::npos);
  EXPECT_NE(text.find("graphicsMultiThreadedRendering : False"), std::string::npos);

  // A handle and not a reference, because the object is destroyed during the step and the handle
  // then tests as false.
  Handle<Object> second = scene::Create("Second overlay");
  second->Add<DeviceSpecifications>();
  Step();
  EXPECT_FALSE(second);
  EXPECT_EQ(DeviceSpecifications::instance.get(), &overlay);
}

/// The authors' tools and the debug components stay out of every scene that the game builds.
class ShippedScenesTest : public EngineTest, public ::testing::WithParamInterface<std::string> {
 protected:
  // The scenes are registered here because the test opens them by name.
  ShippedScenesTest() {
    settings::Set("store.rate", "https://store.example/rate");
    RegisterScenes();
    Instantiate(ManagersPrefab());
  }

  /// Adds a line for each component of this kind in the scene.
  template <class Kind>
  static void Look(std::string_view kind, std::vector<std::string>& found) {
    // Inactive objects are searched too, since a component left on one would still ship with the
    // scene.
    for (const Kind* part : scene::FindAll<Kind>(Hidden::Include)) {
      found.push_back(fmt::format("{} on {}", kind, part->object().name()));
    }
  }
};

TEST_P(ShippedScenesTest, CarryNoToolOrDebugComponent) {
  // Finds the first mission that is played in this scene and makes it current before the scene is
  // opened. Scenes that belong to no mission, such as the menus, leave the current mission as it
  // was.
  for (int mission = 0; mission <= NumberOf(AllMissions::k_SeaPortNight_Endless); ++mission) {
    if (GameState::SceneName(mission) == GetParam()) {
      GameState::GetInstance().currentMission = static_cast<AllMissions>(mission);
      break;
    }
  }
  Open(GetParam());
  Step();
  TakeErrors();  // Whatever a scene says without its road to it is not the matter here.
  // Findings are gathered over all kinds, so that one failure lists every component with the
  // object it sits on.
  std::vector<std::string> found;
  // A component type is looked for only if it has a line here, so a new tool or debug component
  // needs one too.
  Look<TemperoryEnemyConfiguration>("TemperoryEnemyConfiguration", found);
  Look<DeviceSpecifications>("DeviceSpecifications", found);
  Look<LocalizationCSVGenerator>("LocalizationCSVGenerator", found);
  Look<ZAV_LoadingScreen>("ZAV_LoadingScreen", found);
  Look<DownloadObbExample>("DownloadObbExample", found);
  Look<KeyCodeDebugger>("KeyCodeDebugger", found);
  Look<Force>("Force", found);
  Look<autoAim>("autoAim", found);
  Look<Draggable>("Draggable", found);
  Look<ChildRotationLock>("ChildRotationLock", found);
  EXPECT_TRUE(found.empty()) << fmt::format("{}", fmt::join(found, "\n"));
}

INSTANTIATE_TEST_SUITE_P(Every, ShippedScenesTest,
                         ::testing::Values("SplashScene", "VideoScene", "Menu 1", "GameIntro",
                                           "MissionIntro", "Tutorial", "GamePlay1", "GamePlay2",
                                           "GamePlay3", "GamePlay4", "GamePlay5", "GamePlay6",
                                           "GamePlay7", "GamePlay8", "GameComplete", "Older Menu",
                                           "Older Shop"),
                         [](const auto& info) {
                           // GoogleTest allows no spaces in the names of parameterised tests, so
                           // "Menu 1" becomes "Menu1". The names must still differ from each other
                           // afterwards.
                           std::string name = info.param;
                           std::erase(name, ' ');
                           return name;
                         });

}  // namespace
}  // namespace game
