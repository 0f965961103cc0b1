#pragma once

#include "engine/storage/Value.h"
#include "foundation/Common.h"

namespace game {

class EmplacedEnemy;
class EnemyAI;
class EnemyAINew;
class EnemyGun;
class GameController;
class RouteWalker;
class SoldierAI;

/// Gives a newly spawned enemy the values of his preset, and the orders of his entry and mission.
class EnemyConfiguration {
 public:
  /// `name` chooses the kind of enemy, and the preset unless the entry brings its own.
  EnemyConfiguration(const GameController& controller, const Value& entry, std::string name);

  /// A missing preset is a logged error, and leaves the enemy as his template made him.
  void ApplyTo(Object& enemy) const;

 private:
  bool Is(std::string_view kind) const;
  float Number(std::string_view group, std::string_view key) const;

  void ConfigureEmplaced(EmplacedEnemy& enemy) const;
  void ConfigureGun(EnemyGun& gun) const;
  void ConfigureSoldier(Object& enemy, SoldierAI& soldier) const;
  void AimBazooka(Object& enemy) const;
  void GiveGrenades(SoldierAI& soldier, int level) const;
  void AssignRoute(RouteWalker& walker) const;

  void ConfigureCoverSoldier(Object& enemy, EnemyAINew& soldier) const;
  void GiveCoverOrders(EnemyAINew& soldier, const std::string& tag) const;

  void ConfigureRifleman(Object& enemy, EnemyAI& soldier) const;
  void ArmRifleman(EnemyAI& soldier) const;
  /// Returns the tag of his target, if he gets one.
  std::string GiveTarget(EnemyAI& soldier) const;
  void CorrectRanges(EnemyAI& soldier, const std::string& tag) const;

  const GameController& game_;
  const Value& entry_;
  std::string name_;
  const Value& preset_;
};

}  // namespace game
