#include <fmt/core.h>

#include "enemies/damage/CharacterDamage.h"
#include "enemies/hazards/BreakableObject.h"
#include "enemies/hazards/MineScript.h"
#include "enemies/vehicles/JeepMoveGetAway.h"
#include "enemies/weapons/NPCAttack.h"
#include "engine/core/Strings.h"
#include "engine/navigation/NavMesh.h"
#include "engine/physics/Physics.h"
#include "foundation/Layers.h"
#include "foundation/Tags.h"
#include "missions/CurrentMission.h"
#include "missions/MissionTest.h"
#include "missions/bombs/BombScript.h"
#include "missions/hostages/HostageScript.h"
#include "missions/objectives/Checkpoint.h"
#include "missions/objectives/DestructibleManager.h"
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
  AllMissions mission{};
  std::size_t least = 0;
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
  // Elsewhere some keep posts that nobody walks up to.
  constexpr AllMissions kEveryoneWalkedTo[] = {k_TunnelBombs, k_TunnelDark,
                                               k_TunnelHostages_Legendary, k_TunnelCollection,
                                               k_TunnelDestruction};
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
    if (mesh && std::ranges::count(kEveryoneWalkedTo, GetParam())) {
      EXPECT_EQ(navigation::PathStatus(Feet(), *mesh), NavPath::Status::Complete)
          << name() << ", " << where << ": (" << spot.x << ", " << spot.z
          << ") cannot be reached from the start";
    }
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
  for (const BombScript* bomb : scene::FindAll<BombScript>(Hidden::Include)) {
    goals.emplace_back("a bomb", bomb->object().position());
  }
  if (const auto& targets = DestructibleManager::instance) {
    for (const Handle<Object>& target : targets->destructibles) {
      goals.emplace_back("a target", target->position());
    }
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
  constexpr WaveCount kCounts[] = {{k_JungleNight_First, 3},
                                   {k_JungleNight_Getaway, 3},
                                   {k_JungleDaySniper_Legendary, 4, 4},
                                   {k_TunnelHostages_Legendary, 2, 2},
                                   {k_TunnelCollection, 3, 3},
                                   {k_TunnelDestruction, 2, 2}};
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

// A soldier given a target goes for it at once, and only one sent at the player gets the long
// reach that some missions give.
TEST_P(MissionScenes, OnlyTheSoldiersMeantToAttackAtOnceHaveATarget) {
  constexpr AllMissions kFromAfar[] = {k_JungleNight_Getaway, k_JungleDaySniper_Legendary};
  const bool fromAfar = std::ranges::count(kFromAfar, GetParam()) > 0;
  for (const auto& [where, entry] : Spawns()) {
    const std::string preset = entry["difficulty"].Text();
    if (strings::Contains(preset, "Stealth")) {
      EXPECT_FALSE(entry.Has("targetTag"))
          << name() << ", " << where << ": a " << preset << " guard with a target is no guard";
    }
    if (fromAfar && !strings::Contains(preset, "Gunner") && !strings::Contains(preset, "Sniper")) {
      EXPECT_EQ(entry["targetTag"].Text(), "Player")
          << name() << ", " << where << ": comes for the player only from nearby";
    }
  }
}

// The end rules find the exit by its tag, so no other object may carry it. Where a pickup or the
// jeep finishes the mission, leaving an exit would undo that.
TEST_P(MissionScenes, NoMoreThanOneObjectIsTaggedAsTheExit) {
  constexpr AllMissions kTaggedExits[] = {k_TunnelDark,       k_TunnelHostages_Legendary,
                                          k_TunnelCollection, k_TunnelDestruction,
                                          k_PathwayDocuments, k_JungleNight_First};
  constexpr AllMissions kNoExit[] = {k_JungleNight_First, k_JungleNight_Getaway};
  const std::size_t tagged = scene::FindAllWithTag(tags::kCheckpoint).size();
  EXPECT_LE(tagged, 1u) << name() << " has " << tagged << " objects tagged as its exit";
  if (std::ranges::count(kTaggedExits, GetParam())) {
    EXPECT_EQ(tagged, 1u) << name() << " has no exit tagged for its end rule";
  }
  if (!std::ranges::count(kNoExit, GetParam())) return;
  for (const Checkpoint* point : scene::FindAll<Checkpoint>(Hidden::Include)) {
    EXPECT_NE(point->type, Checkpoint::k_Finish)
        << name() << ": leaving the exit " << point->object().name() << " would undo its finish";
  }
}

// One barrel's blast on any hostage kills every hostage of the mission, and loses it.
TEST_P(MissionScenes, NoBarrelCanBlowUpAHostage) {
  // A hostage's body reaches this far from where he sits or stands.
  constexpr float kReach = 0.6f;
  for (const HostageScript* hostage : scene::FindAll<HostageScript>(Hidden::Include)) {
    for (const Vec3& spot : {hostage->object().position(), hostage->target->position()}) {
      for (const BreakableObject* barrel : scene::FindAll<BreakableObject>(Hidden::Include)) {
        if (!barrel->explosion) continue;
        const Vec3 at = barrel->object().position();
        EXPECT_GT(Distance(at, spot), barrel->radius + kReach)
            << name() << ": the barrel at (" << at.x << ", " << at.z
            << ") would kill the hostages with one at (" << spot.x << ", " << spot.z << ")";
      }
    }
  }
}

class Training : public MissionTest {};

// The targets are not kills. With no soldier the kill rule would end the training at once, and
// with one that can be killed it would end it at his death.
TEST_F(Training, ItsOnlySoldierCanNeitherBeReachedNorKilledNorHurtAnyone) {
  Choose(k_Tutorial);
  Open(CurrentMissionScene());
  Step(3);
  EXPECT_GE(GameController::enemiesShouldDie, 1) << "k_Tutorial needs a soldier in its wave";
  const auto soldiers = scene::FindAll<CharacterDamage>();
  ASSERT_EQ(soldiers.size(), 1u) << "k_Tutorial must spawn one soldier";
  const CharacterDamage& soldier = *soldiers.front();
  EXPECT_GE(soldier.hitPoints, 1e6f) << "k_Tutorial: its soldier can be killed";
  for (const NPCAttack* gun : soldier.object().GetAllInChildren<NPCAttack>()) {
    EXPECT_EQ(gun->damage, 0.0f) << "k_Tutorial: its soldier hurts the player";
  }
  const std::optional<Vec3> mesh = navigation::NearestPoint(soldier.object().position(), 3.0f);
  EXPECT_FALSE(mesh && navigation::PathStatus(game().player->position(), *mesh) ==
                           NavPath::Status::Complete)
      << "k_Tutorial: its soldier can be walked up to";
}

class Getaway : public MissionTest {};

// The jeep waits at the minefield only while a mine is left. Were every mine shot on the way, it
// would drive through without a halt, so one must be out of sight until it stands there.
TEST_F(Getaway, OneMineIsSeenOnlyFromTheJeepsHalt) {
  // The jeep halts 2 m short of its waypoint, and the rider stands 2 m behind its middle.
  constexpr float kRiderNearest = 3.0f;
  constexpr float kRiderFarthest = 4.5f;
  constexpr float kOnTheWay = kRiderFarthest + 1.0f;
  constexpr float kStep = 0.5f;
  constexpr float kEyes[] = {2.6f, 3.2f, 3.8f};
  Choose(k_JungleNight_Getaway);
  Open(CurrentMissionScene());
  Step(3);
  const auto* jeep = scene::FindFirst<JeepMoveGetAway>();
  ASSERT_TRUE(jeep);
  const int halt = JeepMoveGetAway::kMinefieldWaypoint;
  ASSERT_GT(std::ssize(jeep->waypoints), halt + 1);
  // Short of the mine, whose own collider is on the world's layer.
  const auto seen = [](Vec3 from, Vec3 mine) {
    return !physics::Linecast(from, mine - Normalized(mine - from) * 0.6f, MaskOf(layers::kWorld));
  };
  std::vector<Vec3> corners{jeep->object().position()};
  for (int i = 0; i <= halt; ++i) corners.push_back(jeep->waypoints[i]->position());
  std::vector<Vec3> way;
  std::vector<Vec3> stand;
  for (std::size_t i = 1; i < corners.size(); ++i) {
    const Vec3 from = corners[i - 1];
    const float length = Distance(from, corners[i]);
    const Vec3 ahead = (corners[i] - from) / length;
    const bool last = i + 1 == corners.size();
    for (float along = 0.0f; along < length - (last ? kOnTheWay : 0.0f); along += kStep) {
      way.push_back(from + ahead * along);
    }
    if (!last) continue;
    for (float back = kRiderNearest; back <= kRiderFarthest; back += kStep) {
      stand.push_back(corners[i] - ahead * back);
    }
  }
  int hidden = 0;
  for (const MineScript* mine : scene::FindAll<MineScript>()) {
    const Vec3 spot = mine->object().position();
    const auto seenFrom = [&](Vec3 ground) {
      return std::ranges::any_of(kEyes, [&](float eye) { return seen(ground + kUp * eye, spot); });
    };
    const bool fromTheHalt = std::ranges::all_of(stand, [&](Vec3 ground) {
      return std::ranges::all_of(kEyes, [&](float eye) { return seen(ground + kUp * eye, spot); });
    });
    hidden += fromTheHalt && std::ranges::none_of(way, seenFrom);
  }
  EXPECT_GE(hidden, 1) << "every mine of k_JungleNight_Getaway can be shot before the jeep halts";
}

INSTANTIATE_TEST_SUITE_P(
    Jungle, MissionScenes,
    ::testing::Values(AllMissions::k_JungleDay_Easy, AllMissions::k_JungleDay_Hostages,
                      AllMissions::k_JungleNight_First, AllMissions::k_JungleNight_Sniper,
                      AllMissions::k_JungleNight_Getaway, AllMissions::k_JungleDaySniper_Legendary,
                      AllMissions::k_JungleNightStealth_Legendary, AllMissions::k_JungleDay_Endless,
                      AllMissions::k_JungleNight_Endless),
    [](const auto& info) { return std::string(NameOf(info.param)); });

INSTANTIATE_TEST_SUITE_P(Tunnel, MissionScenes,
                         ::testing::Values(AllMissions::k_TunnelBombs, AllMissions::k_TunnelDark,
                                           AllMissions::k_TunnelHostages_Legendary,
                                           AllMissions::k_TunnelCollection,
                                           AllMissions::k_TunnelDestruction),
                         [](const auto& info) { return std::string(NameOf(info.param)); });

INSTANTIATE_TEST_SUITE_P(
    Mountain, MissionScenes,
    ::testing::Values(AllMissions::k_PathwayToTunnel_Part1, AllMissions::k_PathwayToTunnel_Part2,
                      AllMissions::k_PathwayBackwards_Part1, AllMissions::k_PathwayBackwards_Part2,
                      AllMissions::k_PathwayRescue_Hostage, AllMissions::k_PathwayDocuments,
                      AllMissions::k_PathwayBlockage),
    [](const auto& info) { return std::string(NameOf(info.param)); });

/// The missions that these scenes hold, in order.
std::vector<AllMissions> MissionsIn(std::initializer_list<std::string_view> scenes) {
  std::vector<AllMissions> missions;
  for (int n = 1; n <= NumberOf(AllMissions::k_SeaPortNight_Endless); ++n) {
    if (std::ranges::count(scenes, GameState::SceneName(n))) {
      missions.push_back(static_cast<AllMissions>(n));
    }
  }
  return missions;
}

INSTANTIATE_TEST_SUITE_P(Compound, MissionScenes,
                         ::testing::ValuesIn(MissionsIn({"GamePlay2", "GamePlay3"})),
                         [](const auto& info) { return std::string(NameOf(info.param)); });

}  // namespace
}  // namespace game
