/*
 * Carries out every change of weapon. The Select methods differ only in how they pick a slot; all
 * end in SelectWeapon, which runs Switch as a routine. Switch writes the wanted gun to GameState
 * first, lowers the old one, waits, and lets RaiseWeapon set currentWeapon, so for that wait the
 * two disagree.
 */
#include "player/body/FPSRigidBodyWalker.h"
#include "player/camera/CameraKick.h"
#include "player/character/FPSPlayer.h"
#include "player/weapons/Ironsights.h"
#include "player/weapons/PlayerWeapons.h"
#include "player/weapons/WeaponBehavior.h"

namespace game {

namespace {

constexpr float kLoweringTime = 0.2f;

}  // namespace

void PlayerWeapons::SelectWeapon(int index) { Run(&PlayerWeapons::Switch, index); }

Routine PlayerWeapons::Switch(int index) {
  GameState::GetInstance().currentWeapon = static_cast<AllGuns>(index);
  dropWeapon = false;
  if ((!Slot(index).haveWeapon && index != kUnarmedSlot) || walker().hideWeapon) co_return;
  // Taking a real weapon gives up the empty hands, so that stepping through owned slots passes
  // over them.
  if (index != kUnarmedSlot) Slot(kUnarmedSlot).haveWeapon = false;

  player().zoomed = false;
  // The old weapon is still the held one here, so its reload is stopped before it goes down.
  heldWeapon().AbortReload();
  switchTime = time::Now() - time::Delta();
  heldWeapon().Lower(walker().canRun || walker().proneMove);
  if (!SceneIsNew()) {
    PlayEffectAt(changesnd, eye().position());
    eye().Require<CameraKick>().PlayClip("CameraSwitch");
    pose().switchMove = heldWeapon().melee() ? -1.2f : -0.4f;
    co_await Seconds(kLoweringTime);
    pose().switchMove = 0.0f;
  }
  RaiseWeapon(index);
}

void PlayerWeapons::RaiseWeapon(int index) {
  for (int other = 0; other < slotCount(); ++other) {
    if (other != index) Slot(other).Stow();
  }
  // Set before the object is activated, so that whatever runs on enabling already finds this
  // weapon current.
  currentWeapon = index;
  WeaponBehavior& weapon = Slot(index);
  CurrentWeaponBehaviorComponent = weapon;
  Object& slot = weapon.object().SetActive(true);
  // The height becomes twice itself less 0.3: a slot at 0 drops to -0.3, and one at 0.3 stays.
  slot.SetLocalPosition(slot.localPosition() + kUp * (slot.localPosition().y - 0.3f));
  weapon.Raise(walker().canRun || walker().proneMove);
}

void PlayerWeapons::ShowFireIcon(bool knife) {
  if (shoot) shoot->SetActive(!knife);
  if (knifeImg) knifeImg->SetActive(knife);
}

void PlayerWeapons::SelectWeaponNext() {
  const GameState& state = GameState::GetInstance();
  if (!state.shouldAllowWeaponSwitch) return;
  if (state.showAllWeapons) {
    const std::vector<AllGuns>& guns = state.playerWeaponsInInventory;
    // This list has its own running index, independent of the gun in hand. With three guns, index
    // 2 wraps to 0.
    currentIndexForFullWeaponsList = (currentIndexForFullWeaponsList + 1) % guns.size();
    SelectWeapon(NumberOf(guns[currentIndexForFullWeaponsList]));
    return;
  }
  // Any weapon other than the primary and secondary, the knife included, leads back to the
  // primary. The choice goes by GameState, so a second press during the lowering moves on from the
  // gun already asked for.
  int next = NumberOf(state.primaryWeapon);
  if (state.currentWeapon == state.primaryWeapon) {
    next = NumberOf(state.secondaryWeapon);
  } else if (state.currentWeapon == state.secondaryWeapon) {
    next = kKnifeSlot;
  }
  ShowFireIcon(next == kKnifeSlot);
  SelectWeapon(next);
}

void PlayerWeapons::SelectWeaponPrimary() {
  ShowFireIcon(false);
  SelectWeapon(NumberOf(GameState::GetInstance().primaryWeapon));
}

void PlayerWeapons::SelectWeaponTertiary(AllGuns weapon) {
  GameState::GetInstance().tertiaryWeapon = weapon;
  ShowFireIcon(false);
  SelectWeapon(NumberOf(weapon));
}

void PlayerWeapons::SelectAny() { SelectWeapon((currentWeapon + 1) % slotCount()); }
void PlayerWeapons::SelectPrevious() { SelectNearestOwned(-1); }
void PlayerWeapons::SelectNext() { SelectNearestOwned(1); }

void PlayerWeapons::SelectNearestOwned(int step) {
  for (int distance = 1; distance < slotCount(); ++distance) {
    // Adding the count keeps the sum positive for steps down: with 18 slots, one below 0 is 17.
    // The distance stops short of a full round, so the current slot is never reached, and with
    // nothing owned nothing happens.
    const int index = (currentWeapon + step * distance + slotCount()) % slotCount();
    if (step > 0 ? IsSpare(index) : Slot(index).haveWeapon) {
      SelectWeapon(index);
      return;
    }
  }
}

bool PlayerWeapons::IsSpare(int index) const {
  // While a weapon is being dropped, the backup slot does not count as spare.
  return Slot(index).haveWeapon && index != currentWeapon && !(dropWeapon && index == backupWeapon);
}

bool PlayerWeapons::HasSpare() const {
  for (int index = 0; index < slotCount(); ++index) {
    if (IsSpare(index)) return true;
  }
  return false;
}

}  // namespace game
