/*
 * Gives enemy tests a level with the player at the origin, and the means to put enemies in it and
 * read what they did. `OpenArena` goes through `Play`, which picks the mission, builds the scene,
 * runs one step and then sets the player's health. Enemies are spawned after that and start on the
 * next step, so a test can still change their settings first. Harm is counted down from `kHealth`,
 * and holds only while nothing else resets the player's health.
 */
#pragma once

#include "content/prefabs/enemies/Enemies.h"
#include "content/prefabs/player/PlayerRig.h"
#include "content/screens/startup/Managers.h"
#include "enemies/damage/CharacterDamage.h"
#include "enemies/soldiers/EnemyAI.h"
#include "enemies/soldiers/EnemyAINew.h"
#include "enemies/weapons/NPCAttack.h"
#include "engine/storage/Prefs.h"
#include "foundation/GameState.h"
#include "foundation/PrefKeys.h"
#include "foundation/statistics/GameStatisticsManager.h"
#include "missions/GUIManagerInGame.h"
#include "player/character/FPSPlayer.h"
#include "support/Arena.h"
#include "support/EngineTest.h"

namespace game {

/// Indices into EnemyTemplates.
enum Kind { kRifleman = 0, kBomber = 3, kGunner = 5, kSniper = 6, kBazooka = 7, kCoverSoldier = 8 };

/// The real player at the origin of a level field, with health enough to stand any fight.
class EnemyTest : public EngineTest {
 protected:
  static constexpr float kHealth = 5000.0f;

  void OpenArena(const std::function<void(Object& level)>& furnish = {},
                 AllMissions mission = AllMissions::k_JungleDay_Easy) {
    Play(mission, [&](Object& ground) {
      player = BuildPlayer().player;
      BuildEnemyServices();
      ground.Add<NavMesh>(MaskOf(layers::kWorld, layers::kExplosive));
      if (furnish) furnish(scene::Create("Level"));
    });
  }

  /// `build` has to set `player`.
  void Play(AllMissions mission, const std::function<void(Object& ground)>& build) {
    GameState::GetInstance().currentMission = mission;
    Open([&] {
      // A test may open several scenes, so managers that are already there are kept instead of
      // doubled.
      if (!GameStatisticsManager::instance) Instantiate(ManagersPrefab());
      build(AddGround(160, layers::kWorld));
    });
    Step();
    prefs::SetInt(keys::kAutoFire, 0);
    // Written after the first step, so these replace whatever that step left.
    player->hitPoints = player->maximumHitPoints = kHealth;
    GameState::GetInstance().currentWeapon = AllGuns::Mp5;
  }

  static void AddWall(Vec3 foot, Vec3 size) {
    // The block is placed by its middle: a wall 3 high with its foot at 0 is centred at 1.5.
    AddBlock(foot + kUp * (0.5f * size.y), size, layers::kWorld);
  }

  /// He faces the player, and has not started yet.
  template <class Mind = EnemyAI>
  static Mind& Spawn(Kind kind, Vec3 position) {
    // Directly above or below the origin there would be no level direction to face.
    Object& root = Instantiate(EnemyTemplates().at(kind), position, LookRotation(Flat(-position)));
    if (auto* walker = root.Get<RouteWalker>()) walker->doPatrol = false;
    // One point a shot lets a test read harm as a number of hits.
    if (auto* gun = root.Get<NPCAttack>()) gun->damage = 1.0f;
    return *root.GetInChildren<Mind>();
  }

  static void Shoot(const Component& enemy, float damage) {
    enemy.object().Require<CharacterDamage>().ApplyDamage(damage, kForward, kZero, false);
  }

  float Harm() const { return kHealth - player->hitPoints; }
  static int Deaths() { return GUIManagerInGame::KilledAnimals; }
  static GameStatisticsManager& Score() { return *GameStatisticsManager::instance; }

  Handle<FPSPlayer> player;
};

}  // namespace game
