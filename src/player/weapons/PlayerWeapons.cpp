/*
 * Keeps the player's weapons in numbered slots, hands them out for the mission, sets their figures
 * from the weapon table and drops them. Start numbers the slots before HandOutWeapons selects one,
 * and applies the table afterwards. Update serves the grenade and the goggles before it looks at
 * the mouse wheel or a death. The haveWeapon flags are the shared record of ownership, and
 * totalWeapons has to be recounted when one changes.
 */
#include "player/weapons/PlayerWeapons.h"

#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/storage/Prefs.h"
#include "foundation/PrefKeys.h"
#include "foundation/SavedValues.h"
#include "foundation/Tags.h"
#include "foundation/tables/WeaponProperties.h"
#include "missions/GameController.h"
#include "online/analytics/AnalyticsManager.h"
#include "player/MissionStatus.h"
#include "player/body/FPSRigidBodyWalker.h"
#include "player/character/FPSPlayer.h"
#include "player/controls/InputControl.h"
#include "player/weapons/WeaponBehavior.h"

namespace game {

namespace {

constexpr float kSwitchLength = 0.87f;
constexpr float kSprintSwitchLength = 0.44f;
constexpr int kEndlessAmmo = 9999;
constexpr float kPowerCutWarning = 5.0f;

/// What the player holds as a mission begins.
enum class Opening {
  Primary,
  PostRifle,  ///< The tertiary weapon, and nothing else.
  JeepGun,    ///< Likewise the jeep's.
  KnifeOnly,  ///< Until the weapons cache is found.
  Knife,      ///< By choice.
  KnifeAndGoggles,
  BehindStartCamera,  ///< The knife, until the mission hands over the primary weapon.
};

// A mission that is not listed, such as k_TunnelDark, opens with the primary weapon, so a new one
// needs a case only if it differs.
Opening OpeningOf(AllMissions mission) {
  using enum AllMissions;
  switch (mission) {
    case k_JungleNight_Sniper:
    case k_JungleDaySniper_Legendary:
    case k_SeaPortSniper:
    case k_SeaPortSniper2:
    case k_SeaPortNight_Flares:
      return Opening::PostRifle;
    case k_JungleNight_Getaway:
      return Opening::JeepGun;
    case k_JungleNight_First:
      return Opening::KnifeOnly;
    case k_TunnelBombs:
    case k_TunnelHostages_Legendary:
    case k_PathwayRescue_Hostage:
      return Opening::Knife;
    case k_JungleNightStealth_Legendary:
    case k_CompoundNight_StealthHostage:
      return Opening::KnifeAndGoggles;
    case k_JungleDay_Hostages:
    case k_CompoundNight_Boss:
    case k_CompoundDay_Gunners:
    case k_SeaPortFirst:
    case k_SeaPortEnemySnipers:
    case k_SeaPortEnemyBazookas:
      return Opening::BehindStartCamera;
    default:
      return Opening::Primary;
  }
}

}  // namespace

WeaponBehavior& PlayerWeapons::Slot(int index) const {
  return weaponOrder.at(index)->Require<WeaponBehavior>();
}

void PlayerWeapons::Start() {
  const GameState& state = GameState::GetInstance();
  timerGren = grenadeTimer;
  timerN = nightTimer;
  UpdateGrenadeStats();
  for (int index = 0; index < slotCount(); ++index) Slot(index).weaponNumber = index;
  HandOutWeapons();

  // Needs backupWeapon from HandOutWeapons and must precede the count. Left out of it, the backup
  // can still be owned when totalWeapons reaches 0, and DropWeapon then falls back on it.
  Slot(backupWeapon).droppable = Slot(backupWeapon).addsToTotalWeaps = false;
  if (state.showAllWeapons) {
    for (AllGuns gun : state.playerWeaponsInInventory) Slot(gun).haveWeapon = true;
  }
  Slot(kKnifeSlot).damage = kKnifeDamage;
  UpdateTotalWeapons();
  for (int gun = 0; gun < kGunCount; ++gun) AssignWeaponProperties(static_cast<AllGuns>(gun));

  if (state.currentMission == AllMissions::k_TunnelDark) {
    After(kPowerCutWarning, &PlayerWeapons::AnimateDarkTunnel);
  }
  if (state.currentMission == AllMissions::k_JungleNight_Sniper) {
    if (Object* tree = scene::FindWithTag(tags::kPolyTree)) tree->SetActive(false);
  }
  AnalyticsManager::GetInstance().WeaponUsed();
  AnalyticsManager::GetInstance().WeaponUsedMission();
}

void PlayerWeapons::HandOutWeapons() {
  GameState& state = GameState::GetInstance();
  firstWeapon = NumberOf(state.primaryWeapon);
  backupWeapon = NumberOf(state.secondaryWeapon);
  // Both count as owned whatever the opening, even where the player starts with the knife and may
  // not switch.
  Slot(firstWeapon).haveWeapon = Slot(backupWeapon).haveWeapon = true;
  CurrentWeaponBehaviorComponent = Slot(firstWeapon);

  const Opening opening = OpeningOf(state.currentMission);
  const bool issued = opening == Opening::PostRifle || opening == Opening::JeepGun;
  int slot = opening == Opening::Primary ? firstWeapon : kKnifeSlot;
  if (issued) {
    slot = NumberOf(opening == Opening::JeepGun ? state.jeepWeapon : state.tertiaryWeapon);
    Slot(slot).haveWeapon = true;
  }
  state.shouldAllowWeaponSwitch = !issued && opening != Opening::KnifeOnly;
  // Update sees equipNight and brings up the goggles slot.
  equipNight = switchGoggle = opening == Opening::KnifeAndGoggles;
  ShowFireIcon(slot == kKnifeSlot && opening != Opening::BehindStartCamera);
  SelectWeapon(slot);
}

void PlayerWeapons::AssignWeaponProperties(AllGuns gunIndex) {
  const std::string key = NameOf(gunIndex);
  const auto table = WeaponProperties::GetInstance().GetWeaponProperties(key);
  if (!table) {
    log::Info("Invalid Weapon");
    return;
  }
  // Must come before Slot, which looks the index up in weaponOrder. A gun turned away here keeps
  // the figures it had, as does one without a table.
  if (NumberOf(gunIndex) >= slotCount()) {
    log::Info("INDEX OUT OF RANGE = {}", NumberOf(gunIndex));
    return;
  }

  // Level 0, of a weapon that was never bought, lies one step below the first.
  const int steps = saved::WeaponLevel(key) - 1;
  const auto atLevel = [&](auto first, auto last) {
    // Values run in equal steps from the first, at level 1. From 20 to 50 over 3 upgrades each
    // step is 10: level 4 gives 50, and level 0 gives 10. Without upgrades the first value stands,
    // which also avoids dividing by zero.
    return table->maxUpgrades == 0 ? first : first + (last - first) / table->maxUpgrades * steps;
  };
  const bool endless = GameController::instance && GameController::instance->isEndless;
  WeaponBehavior& weapon = Slot(gunIndex);
  weapon.fireRate = table->fireRate;
  weapon.range = atLevel(table->RNGi, table->RNGf);
  weapon.damage = atLevel(table->DMGi, table->DMGf);
  weapon.accuracy = atLevel(table->accuracyMin, table->accuracyMax);
  weapon.damageX = table->distanceDMGX;
  weapon.maxAmmo = endless ? kEndlessAmmo : table->magazineCap;
  weapon.bulletsPerClip = weapon.bulletsToReload = atLevel(table->BPRi, table->BPRf);
  // Training overrides the table, so this has to follow the assignments above.
  if (status::InTraining()) {
    weapon.accuracy = 100.0f;
    weapon.range = 999.0f;
  }
}

void PlayerWeapons::Update() {
  RequestGrenade();
  if (throwGrenade && BringUpHands(kGrenadeSlot)) StepGrenade();
  RequestGoggles();
  if (equipNight && BringUpHands(kGogglesSlot)) StepGoggles();

  if (HandsAreFree()) {
    if (controls().mouseWheel > 0.0f && HasSpare()) SelectWeaponNext();
    // deadDropped lets this happen only once. A death during a switch waits until the hands are
    // free.
    if (player().dead() && !deadDropped) DropAtDeath();
  }
  switching = time::Now() < switchTime + kSwitchLength;
  sprintSwitching = time::Now() < sprintSwitchTime + kSprintSwitchLength;
  PauseSoundWithGame();
}

void PlayerWeapons::LateUpdate() {
  object().SetPosition(eye().position());
  // A start camera shows no weapon.
  weaponCamera->Require<Camera>().SetEnabled(eye().Require<Camera>().enabled() && status::Begun());
}

bool PlayerWeapons::HandsAreFree() const {
  const FPSRigidBodyWalker& body = walker();
  // Shooting keeps the hands busy only while the player lives, so a death in mid-burst can still
  // drop the weapon.
  return !SceneIsNew() && (body.grounded || !body.sprintActive) && !body.holdingObject &&
         !switching && !sprintSwitching && (!heldWeapon().shooting || player().dead());
}

void PlayerWeapons::PauseSoundWithGame() {
  if (time::Scale() > 0.0f) {
    // audioPaused tells a sound that was paused here from one that was silent anyway, so only the
    // former is resumed.
    if (std::exchange(audioPaused, false)) otherfx->Resume();
  } else if (otherfx->IsPlaying()) {
    otherfx->Pause();
    audioPaused = true;
  }
}

void PlayerWeapons::UpdateTotalWeapons() {
  totalWeapons = 0;
  for (int index = 1; index < slotCount(); ++index) {
    if (Slot(index).haveWeapon && Slot(index).addsToTotalWeaps) ++totalWeapons;
  }
}

void PlayerWeapons::DropAtDeath() {
  WeaponBehavior& weapon = heldWeapon();
  // Start made the backup weapon undroppable, which must not hold at death.
  weapon.droppable = true;
  if (weapon.muzzleFlash) weapon.muzzleFlash->SetActive(false);
  // Set before DropWeapon, which reads it to choose the unarmed slot and, through ThrowAway, a
  // weaker throw.
  deadDropped = true;
  DropWeapon(currentWeapon);
}

void PlayerWeapons::DropWeapon(int weapon) {
  Slot(weapon).haveWeapon = false;
  otherfx->StopPlaying();
  // A living player's backup weapon does not raise this flag.
  if (currentWeapon != kUnarmedSlot && (deadDropped || currentWeapon != backupWeapon)) {
    dropWeapon = true;
  }
  // Recounted once haveWeapon is cleared, because the choice below depends on the new total.
  UpdateTotalWeapons();
  if (Slot(weapon).weaponDropObj) ThrowAway(Slot(weapon).weaponDropObj);

  if (deadDropped) {
    SelectWeapon(kUnarmedSlot);
  } else if (totalWeapons == 0 && currentWeapon != kUnarmedSlot && currentWeapon != backupWeapon) {
    // With the last counted weapon gone, the backup comes up if it is owned and the player has
    // more than 1 hit point. Otherwise the unarmed slot does.
    const bool hasBackup = Slot(backupWeapon).haveWeapon && player().hitPoints > 1.0f;
    SelectWeapon(hasBackup ? backupWeapon : kUnarmedSlot);
  }
}

void PlayerWeapons::ThrowAway(const Prefab& drop) {
  const float pace = walker().inputY;
  // Moving forward throws at 8, standing at 4 and backing at 2. After death it is 4 forward and 2
  // otherwise.
  float strength = pace > 0.0f ? 8.0f : (pace < 0.0f ? 2.0f : 4.0f);
  if (deadDropped) strength = pace > 0.0f ? 4.0f : 2.0f;

  const Vec3 ahead = playerObj->forward();
  Object& dropped = Instantiate(drop, eye().position() + (ahead + kDown) * 0.25f, eye().rotation());
  RigidBody& body = dropped.Require<RigidBody>();
  body.AddForce(ahead * strength, ForceMode::Impulse);
  // Each axis gets its own random direction, so there are four ways for a drop to tumble.
  for (const Vec3& axis : {dropped.up(), dropped.right()}) {
    body.AddTorque(axis * (random::Value() < 0.5f ? -7.0f : 7.0f), ForceMode::VelocityChange);
  }
}

}  // namespace game
