/*
 * Chooses a weapon and works it through key taps and mouse turns. Engage and Rest both go through
 * Draw, which taps the switch key and answers false until the best weapon is in hand, so a change
 * of weapon is spread over many frames and the callers simply try again. Throw only records a
 * point and a deadline; ContinueThrow must then be called each frame until it clears them. Keys
 * take effect when the owner of the keyboard sends them.
 */
#include "playtest/bot/Arms.h"

#include "engine/physics/Physics.h"
#include "foundation/GameState.h"
#include "missions/CurrentMission.h"
#include "missions/GameController.h"
#include "player/character/FPSPlayer.h"
#include "player/weapons/Ironsights.h"
#include "player/weapons/PlayerWeapons.h"
#include "player/weapons/WeaponBehavior.h"

namespace playtest {
namespace {

constexpr float kZoomBeyond = 16.0f;
/// Seconds that the sights stay up after a fight.
constexpr float kWatchSeconds = 1.0f;

int Rounds(const WeaponBehavior& weapon) { return weapon.bulletsLeft + weapon.ammo; }

/// Those that the switch key reaches.
std::vector<AllGuns> Carried() {
  const GameState& state = GameState::GetInstance();
  const bool handsBusy = me::Weapons().Slot(state.currentWeapon).isGrenade;
  if (!state.shouldAllowWeaponSwitch) return {handsBusy ? AllGuns::Knife : state.currentWeapon};
  return {state.primaryWeapon, state.secondaryWeapon, AllGuns::Knife};
}

bool Sneaking() {
  const bool stealth = GameState::GetInstance().IsHostageStealthMission() ||
                       MissionIs(AllMissions::k_JungleNightStealth_Legendary);
  return stealth && !GameController::instance->alarmRaised;
}

/// Roughly the damage a second that it would do there.
float Worth(AllGuns gun, float distance) {
  const WeaponBehavior& weapon = me::Weapons().Slot(gun);
  // Just above zero, so the knife beats an empty gun but loses to one that has rounds. When
  // sneaking it also beats the loud guns, which count as zero.
  if (weapon.melee()) return 0.001f;
  if (Rounds(weapon) == 0) return 0.0f;
  // Any other shot would raise the alarm.
  if (Sneaking()) return gun == AllGuns::M1911S ? kInfinity : 0.0f;
  // Out of range a gun is worth less than 1 but more than the knife: a range of 50 at a distance
  // of 100 gives 0.5.
  if (distance > weapon.range) return weapon.range / distance;
  // The spread thins out with distance: 8 pellets count as 4.5 at half the range and as 1 at its
  // end.
  const float pellets = Lerp(weapon.projectileCount, 1.0f, distance / weapon.range);
  return weapon.damage * pellets / weapon.fireRate;
}

/// The direction in which to look for a grenade to come down on that point.
Vec3 LobDirection(Vec3 point) {
  constexpr float kSpeed = 16.0f;
  constexpr float kHandsLift = 9.0f;
  constexpr float kRoll = 2.0f;
  const Vec3 line = point - me::Eye();
  const float reach = std::max(Length(Flat(line)) - kRoll, 1.0f);
  const float g = -physics::kGravity.y;
  const float v2 = kSpeed * kSpeed;
  // The root tells the flat arc from the high one, and the flat one is taken below. For a point
  // out of reach the term would be negative; clamping it to zero still gives a usable angle.
  const float root = std::sqrt(std::max(v2 * v2 - g * (g * reach * reach + 2 * line.y * v2), 0.0f));
  const float elevation = std::atan2(v2 - root, g * reach) * kRadToDeg;
  return Euler(kHandsLift - elevation, Yaw(line), 0.0f) * kForward;
}

}  // namespace

float Arms::Reach() {
  float reach = 0.0f;
  for (const AllGuns gun : Carried()) {
    const WeaponBehavior& weapon = me::Weapons().Slot(gun);
    if (Rounds(weapon) > 0) reach = std::max(reach, weapon.range);
  }
  return reach;
}

float Arms::Stock() {
  const WeaponBehavior& weapon = me::Weapon();
  if (weapon.melee() || weapon.isGrenade) return HasRounds() ? 1.0f : 0.0f;
  // Five full clips count as plenty: with 30 to a clip, 75 rounds in all give 0.5.
  return Clamp01(Rounds(weapon) / (5.0f * weapon.bulletsPerClip));
}

bool Arms::HasRounds() {
  return std::ranges::any_of(Carried(), [](AllGuns gun) {
    const WeaponBehavior& weapon = me::Weapons().Slot(gun);
    return !weapon.melee() && Rounds(weapon) > 0;
  });
}

bool Arms::Draw(float distance) {
  const PlayerWeapons& weapons = me::Weapons();
  if (weapons.throwGrenade || weapons.equipNight) return false;
  const AllGuns best =
      std::ranges::max(Carried(), {}, [&](AllGuns gun) { return Worth(gun, distance); });
  if (best == GameState::GetInstance().currentWeapon) return true;
  // The pause on the tap lets the switch key cycle on if the first press brought up the wrong
  // weapon.
  if (!weapons.switching) keys_.Tap(Key::Q, 0.3f);
  return false;
}

void Arms::Zoom(bool wanted) {
  const FPSPlayer& player = me::Player();
  // The same button raises and lowers the sights, so it is tapped only when the state differs from
  // the wanted one.
  if (wanted == player.zoomed || player.IronsightsComponent->reloading) return;
  keys_.Tap(Key::MouseRight);
}

void Arms::Engage(const Target& target, int point) {
  const std::vector<Vec3> points = target.AimPoints();
  // The index was chosen at an earlier thought, while the points are read afresh, so it may be
  // past the end by now.
  if (point >= std::ssize(points)) return;
  const Vec3 line = points[point] - me::Eye();
  const float distance = Length(line);
  // Automatic fire would set off a loud gun that the sights cross on the way to the quiet one.
  if (Sneaking() && !Draw(distance)) return;
  gaze_.Turn(line);
  lastEngaged_ = time::Now();
  if (!Draw(distance)) return;

  const WeaponBehavior& weapon = me::Weapon();
  const bool sniper = GameState::GetInstance().CurrentWeaponIsSniper();
  const float off = Angle(me::Sight(), line);
  // Between 8 and 16 metres the sights stay as they are, so a target near one limit does not make
  // them flicker.
  if (distance > kZoomBeyond && off < 10.0f) Zoom(true);
  if (distance < 0.5f * kZoomBeyond) Zoom(false);

  // How far the shot would pass from the point, in metres: 2 degrees off at 20 metres is about
  // 0.7. The cap keeps the tangent from blowing up near 90 degrees and turning negative past it.
  const float miss = distance * std::tan(std::min(off, 80.0f) * kDegToRad);
  const float allowed = target.radius() * (weapon.melee() ? 3.0f : (sniper ? 1.0f : 2.4f));
  if (miss > allowed || distance > weapon.range + 0.3f) return;
  if (weapon.semiAuto || weapon.melee() || sniper) return keys_.Tap(Key::MouseLeft, 0.12f);
  // In bursts, which grow shorter with the distance.
  const float burst = distance > 2.0f * kZoomBeyond ? 0.45f : 0.9f;
  // Beyond 32 metres this fires for 0.45 of every 0.6 seconds, nearer for 0.9 of every 1.05.
  if (Repeat(time::Now(), burst + 0.15f) < burst) keys_.Hold(Key::MouseLeft);
}

void Arms::Throw(Vec3 point) {
  constexpr float kPatience = 5.0f;
  lob_ = point;
  lobEnds_ = time::Now() + kPatience;
  grenadesBefore_ = me::Grenades();
}

void Arms::ContinueThrow() {
  const Vec3 direction = LobDirection(*lob_);
  gaze_.Turn(direction);
  Zoom(false);
  const bool ready = Angle(me::Sight(), direction) < 4.0f && !me::Player().zoomed;
  if (ready && !me::Weapons().throwGrenade) keys_.Tap(Key::G);
  // A lower count means that the grenade has left the hand. The deadline ends a throw that never
  // gets off, which would otherwise block the bot for good.
  if (me::Grenades() < grenadesBefore_ || time::Now() > lobEnds_) lob_.reset();
}

void Arms::Rest(float nextDistance) {
  if (time::Now() < lastEngaged_ + kWatchSeconds) return;
  Zoom(false);
  if (!Draw(nextDistance)) return;
  const WeaponBehavior& weapon = me::Weapon();
  if (weapon.ammo > 0 && weapon.bulletsLeft < 0.6f * weapon.bulletsPerClip) keys_.Tap(Key::R, 2.5f);
}

}  // namespace playtest
