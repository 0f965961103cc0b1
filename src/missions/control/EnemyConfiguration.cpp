/*
 * Turns a spawn entry and a named preset into the settings of one enemy. The constructor picks the
 * preset, and ApplyTo matches the kind in the preset's name with the components on the enemy, then
 * hands over to the emplaced, cover or rifleman path. Both soldier paths first copy the shared
 * numbers in ConfigureSoldier and then adjust them for the mission, the endless wave and the
 * target, so that copy has to stay first. Bad or missing data is logged, and spawning goes on.
 */
#include "missions/control/EnemyConfiguration.h"

#include "enemies/damage/CharacterDamage.h"
#include "enemies/emplaced/EmplacedEnemy.h"
#include "enemies/soldiers/EnemyAI.h"
#include "enemies/soldiers/EnemyAINew.h"
#include "enemies/weapons/BazookaFire.h"
#include "enemies/weapons/NPCAttack.h"
#include "engine/core/Strings.h"
#include "engine/storage/Prefs.h"
#include "foundation/PrefKeys.h"
#include "foundation/Tags.h"
#include "missions/CurrentMission.h"
#include "missions/GameController.h"
#include "player/explosions/GrenadeScript.h"

namespace game {
namespace {

using enum AllMissions;

/// A sight range that spans any level.
constexpr float kAnywhere = 999.0f;

/// Missions whose cover soldiers attack at once, from a random distance.
struct Rush {
  AllMissions mission;
  int nearest;
  int farthest;
};
constexpr Rush kRushes[] = {{k_SeaPortSniper, 35, 45},
                            {k_SeaPortSniper2, 55, 65},
                            {k_SeaPortNight_CarGunners, 20, 25},
                            {k_SeaPortNight_Flares, 55, 65}};

/// What a rifleman who is sent at the player gains in sight and in shooting range.
struct RangeBonus {
  float sight;
  float shooting;
};

// These amounts are added to the preset's ranges and do not replace them.
RangeBonus HunterBonus() {
  switch (CurrentMission()) {
    case k_JungleNight_First:
      return {1014.0f, 0.0f};
    case k_JungleNight_Getaway:
      return {1014.0f, 7.0f};
    case k_CompoundDay_Bombers:
      return {15.0f, 0.0f};
    case k_JungleDaySniper_Legendary:
      return {1014.0f, 15.0f};
    default:
      return {15.0f, 15.0f};
  }
}

const Value& Presets() {
  return GameState::GetInstance().allGamesConfiguration["TerroristsProperties"];
}

// A missing key or a value that is no number is logged and read as 0, so a gap in a preset gives a
// soldier with, say, no hit points instead of stopping the spawn. The owner serves just the
// message.
float Read(const Value& group, std::string_view key, std::string_view owner) {
  const std::optional<float> number = group[key].AsFloat();
  if (!number) log::Error("The preset {} needs a number for {}", owner, key);
  return number.value_or(0.0f);
}

}  // namespace

// A Custom entry carries its own numbers, yet its name still decides the kind of enemy. The preset
// is looked up by name_, so the class must declare name_ before preset_: members are initialised
// in the order of their declaration.
EnemyConfiguration::EnemyConfiguration(const GameController& controller, const Value& entry,
                                       std::string name)
    : game_(controller),
      entry_(entry),
      name_(std::move(name)),
      preset_(entry["difficulty"].Text() == "Custom" ? entry["Custom"] : Presets()[name_]) {}

// Matches any part of the name, so one name can be of several kinds at once, and the order of the
// tests in the callers decides.
bool EnemyConfiguration::Is(std::string_view kind) const { return strings::Contains(name_, kind); }

float EnemyConfiguration::Number(std::string_view group, std::string_view key) const {
  return Read(preset_[group], key, name_);
}

// The name and the component must agree. A name with none of the four words is treated as a
// rifleman, and an enemy that fits no branch is logged and keeps the values it had.
void EnemyConfiguration::ApplyTo(Object& enemy) const {
  const bool emplaced = Is("Gunner") || Is("Sniper");
  const bool takesCover = Is("Cover") || Is("Bazooka");
  if (!preset_.IsDictionary()) {
    log::Error("There is no enemy preset {}", name_);
  } else if (auto* post = enemy.GetInChildren<EmplacedEnemy>(); post && emplaced) {
    ConfigureEmplaced(*post);
  } else if (auto* cover = enemy.GetInChildren<EnemyAINew>(); cover && takesCover) {
    ConfigureCoverSoldier(enemy, *cover);
  } else if (auto* rifleman = enemy.Get<EnemyAI>(); rifleman && !emplaced && !takesCover) {
    ConfigureRifleman(enemy, *rifleman);
  } else {
    log::Error("The preset {} does not suit {}", name_, enemy.name());
  }
}

void EnemyConfiguration::ConfigureEmplaced(EmplacedEnemy& enemy) const {
  ConfigureGun(enemy);
  enemy.hitPoints = Number("Damage", "HP");
  enemy.shootRange = Number("AI", "ShootRange");
}

void EnemyConfiguration::ConfigureGun(EnemyGun& gun) const {
  gun.damage = Number("Attack", "DMG");
  gun.damageX = Number("Attack", "DistanceDMGX");
  gun.fireRate = Number("Attack", "FireRate");
  gun.accuracy = Number("Attack", "Accuracy");
}

void EnemyConfiguration::ConfigureSoldier(Object& enemy, SoldierAI& soldier) const {
  enemy.Require<CharacterDamage>().hitPoints = Number("Damage", "HP");
  NPCAttack& gun = enemy.Require<NPCAttack>();
  ConfigureGun(gun);
  gun.burstShots = Truncate(Number("Attack", "BurstShots"));

  soldier.shootDurationMin = Number("AI", "ShootDurationMin");
  soldier.shootDurationMax = Number("AI", "ShootDurationMax");
  soldier.runSpeed = Number("AI", "Speed");
  soldier.shootRange = Number("AI", "ShootRange");
  soldier.attackRange = Number("AI", "ActivateRange");
  soldier.listenRange = Number("AI", "ListenRange");
  soldier.deathRange = Number("AI", "DeathAlertRadius");
  soldier.dontComeCloserRange = Number("AI", "StopDistance");
  // The two spellings are different keys. ViewAngle is required for stealth soldiers without
  // cover; viewAngle is optional for any soldier and, being read last, wins. With neither, other
  // soldiers keep the angle they had.
  if (Is("Stealth") && !Is("Cover")) soldier.viewAngle = Number("AI", "ViewAngle");
  if (preset_["AI"].Has("viewAngle")) soldier.viewAngle = Number("AI", "viewAngle");
}

void EnemyConfiguration::AimBazooka(Object& enemy) const {
  // The launcher may be on an inactive child, so hidden objects are searched too.
  BazookaFire* launcher = enemy.GetInChildren<BazookaFire>(Hidden::Include);
  if (!launcher) return;
  launcher->accuracy = Number("Attack", "Accuracy");
  // The first rocket that a player ever sees must not go wide.
  if (prefs::GetInt(keys::kBazookaFireFirst) == 0) {
    launcher->accuracy = 100.0f;
    // The mark is stored when a launcher is set up, not when it fires, so a second launcher in the
    // same wave already gets its preset accuracy.
    prefs::SetInt(keys::kBazookaFireFirst, 1);
    prefs::Flush();
  }
}

void EnemyConfiguration::GiveGrenades(SoldierAI& soldier, int level) const {
  const std::string name = fmt::format("Grenade{}", level);
  // Grenades come from the common table, even for an enemy whose own numbers are Custom.
  const Value& grenade = Presets()[name];
  if (!grenade.IsDictionary()) return log::Error("There is no grenade preset {}", name);
  const auto read = [&](std::string_view key) { return Read(grenade, key, name); };
  soldier.grenadeConfig.SetGrenadeConfig(true, read("ThrowTime"), read("ThrowDistanceActivate"),
                                         read("ThrowDistanceDeActivate"), read("DamageRadius"),
                                         read("DMG"));
}

void EnemyConfiguration::AssignRoute(RouteWalker& walker) const {
  // Without both keys there is no route to assign, and that is not an error.
  if (!entry_.Has("doPatrol") || !entry_.Has("wayPointIndex")) return;
  // Text that is no number becomes -1 and so ends in the logged error below.
  const int index = entry_["wayPointIndex"].AsInt().value_or(-1);
  if (index < 0 || index >= std::ssize(game_.wayPoints)) {
    return log::Error("The scene has no patrol route {}", entry_["wayPointIndex"].Text());
  }
  walker.firstWayPoint = game_.wayPoints[index];
}

void EnemyConfiguration::ConfigureCoverSoldier(Object& enemy, EnemyAINew& soldier) const {
  ConfigureSoldier(enemy, soldier);
  soldier.maxBurstsInCover = Truncate(Number("AI", "burstsInCover"));
  soldier.minBurstsInCover = Truncate(Number("AI", "minBurstsInCover"));
  soldier.coverTime = Number("AI", "stayInCover");
  soldier.minCoverPercentage = Number("AI", "percentageCoverRange");
  if (Is("Bazooka")) {
    AimBazooka(enemy);
  } else {
    // The number left in the name is the grenade level: Cover2 gives Grenade2, and a fraction is
    // rounded up. A rest that is no number counts as level 1.
    const std::optional<float> level = strings::ParseFloat(strings::Replace(name_, "Cover", ""));
    GiveGrenades(soldier, CeilToInt(level.value_or(1.0f)));
  }

  soldier.walkOnPatrol = entry_.Has("doPatrol");
  if (soldier.walkOnPatrol) log::Info("{}", entry_["doPatrol"].Text());
  // The key's presence sets walkOnPatrol, but doPatrol also needs the value 1.
  soldier.doPatrol = entry_["doPatrol"].Text() == "1";
  soldier.patrolOnce = soldier.walkOnPatrol && entry_["patrolOnce"].Text() == "1";
  AssignRoute(soldier);

  if (game_.isEndless) {
    // Added on top of the preset, so it has to follow ConfigureSoldier, which overwrites both
    // values. Step 3 gives 150 more hit points and 1.5 more damage.
    const float step = static_cast<float>(game_.GetEndlessWaveStep());
    enemy.Require<CharacterDamage>().hitPoints += 50.0f * step;
    enemy.Require<NPCAttack>().damage += 0.5f * step;
  }
  // Once the alarm is raised, an entry's own target gives way to the player.
  const bool ownTarget = entry_.Has("targetTag") && !game_.alarmRaised;
  if (ownTarget && MissionIs(k_SeaPortSniper)) Show(soldier.enemyMarker);
  GiveCoverOrders(soldier, ownTarget ? entry_["targetTag"].Text() : std::string(tags::kPlayer));
}

// Outside the rush missions, k_SeaPortNight_CarProtect and endless mode, no target is set here.
void EnemyConfiguration::GiveCoverOrders(EnemyAINew& soldier, const std::string& tag) const {
  for (const Rush& rush : kRushes) {
    if (!MissionIs(rush.mission)) continue;
    soldier.attackRange = kAnywhere;
    soldier.shootRange = static_cast<float>(random::Range(rush.nearest, rush.farthest));
    soldier.minCoverPercentage = 0.0f;
    soldier.SetTarget(tag, true);
  }
  // Needs the shooting range that the loop has just drawn: 22 gives a stopping distance of 17.
  if (MissionIs(k_SeaPortNight_CarGunners)) soldier.dontComeCloserRange = soldier.shootRange - 5.0f;
  if (MissionIs(k_SeaPortNight_CarProtect)) soldier.SetTarget(tag, false);
  if (game_.isEndless) {
    soldier.attackRange = kAnywhere;
    // Endless mode widens the sight range but leaves the preset's shooting range and cover share
    // alone.
    soldier.SetTarget(tag, true);
  }
}

void EnemyConfiguration::ConfigureRifleman(Object& enemy, EnemyAI& soldier) const {
  ConfigureSoldier(enemy, soldier);
  soldier.enemyDifficulty = name_;
  // The first match wins, so a name with both Suicide and Static makes a bomber.
  if (Is("Suicide")) {
    soldier.isSuicideBomber = true;
    soldier.suicideTimer = Number("AI", "ExplodeTimer");
    // A bomber's preset values trade places: a ShootRange of 5 and a StopDistance of 20 end as
    // shooting from 20 and stopping at 5.
    std::swap(soldier.shootRange, soldier.dontComeCloserRange);
    if (auto* charge = enemy.GetInChildren<GrenadeScript>(Hidden::Include)) {
      charge->radius = Number("Attack", "BlastRadius");
    }
    if (game_.isEndless) {
      // GiveTarget ignores targetTag in endless mode, so the bomber gets his target here.
      soldier.SetTarget(entry_.Has("targetTag") ? entry_["targetTag"].Text() : "Player", true);
    }
  } else if (Is("Static")) {
    soldier.isStaticEnemy = true;
  } else if (Is("Stealth")) {
    soldier.isStealthMode = true;
  }
  ArmRifleman(soldier);
  if (MissionIs({k_JungleNight_Sniper, k_JungleDaySniper_Legendary})) Show(soldier.enemyMarker);

  // Unlike for cover soldiers, the key's presence alone turns the patrol on, whatever its value.
  soldier.doPatrol = soldier.walkOnPatrol = entry_.Has("doPatrol");
  soldier.patrolOnce = soldier.doPatrol && entry_.Has("patrolOnce");
  AssignRoute(soldier);
  // GiveTarget runs first, as its result is the argument, so the target is set before the ranges
  // are corrected.
  CorrectRanges(soldier, GiveTarget(soldier));
}

void EnemyConfiguration::ArmRifleman(EnemyAI& soldier) const {
  // Starts every rifleman without grenades; the loop below arms those who qualify.
  soldier.grenadeConfig.SetGrenadeConfig(false, -1.0f, -1.0f, -1.0f, -1.0f, -1.0f);
  for (int level = 1; level <= 4; ++level) {
    // Normal soldiers throw one level below their own: Normal2 gets Grenade1, Normal4 gets
    // Grenade3, and Normal1 gets none. Static ones use their own level, and just when the entry
    // has canThrowGrenade.
    const bool veteran = level < 4 && name_ == fmt::format("Normal{}", level + 1);
    const bool thrower = name_ == fmt::format("Static{}", level) && entry_.Has("canThrowGrenade");
    if (veteran || thrower) GiveGrenades(soldier, level);
  }
}

std::string EnemyConfiguration::GiveTarget(EnemyAI& soldier) const {
  std::string tag;
  if (MissionIs(k_PathwayRescue_Hostage) && game_.currentWaveIndex > 0) {
    // About a third go for the player and the rest for the hostage, but static enemies get the
    // player whatever the draw. This returns before the alarm is looked at.
    const bool player = random::Range(0, 100) < 33 || soldier.isStaticEnemy;
    tag = player ? tags::kPlayer : tags::kHostage;
    soldier.SetTarget(tag, false);
    return tag;
  }
  if (game_.alarmRaised) {
    tag = tags::kPlayer;
  } else if (!game_.isEndless) {
    tag = entry_["targetTag"].Text();
  }
  // An empty tag sends the soldier at nobody, and CorrectRanges then leaves his ranges alone.
  if (!tag.empty()) soldier.SetTarget(tag, true);
  return tag;
}

void EnemyConfiguration::CorrectRanges(EnemyAI& soldier, const std::string& tag) const {
  if (tag == tags::kTarget && MissionIs(k_JungleNight_Sniper)) {
    // One draw sets both, so he stops at the distance from which he shoots.
    soldier.shootRange = soldier.dontComeCloserRange = static_cast<float>(random::Range(10, 22));
  } else if (tag == tags::kPlayer && !game_.isEndless && !MissionIs(k_PathwayRescue_Hostage)) {
    const RangeBonus bonus = HunterBonus();
    soldier.attackRange += bonus.sight;
    soldier.shootRange += bonus.shooting;
    // The stopping distance grows with the shooting range to keep the gap between them: 20 and 15
    // become 35 and 30 with a bonus of 15.
    soldier.dontComeCloserRange += bonus.shooting;
  }
}

}  // namespace game
