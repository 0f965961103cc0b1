#pragma once

#include "engine/render/Material.h"
#include "foundation/GameState.h"
#include "player/RigPart.h"
#include "player/Sounds.h"

namespace engine {
class Image;
class MeshRenderer;
class Text;
}  // namespace engine

namespace game {

/// The weapon holder: one slot for each gun, switching between them, grenades and the goggles.
class PlayerWeapons final : public RigPart {
 public:
  static constexpr int kUnarmedSlot = 0;
  static constexpr int kKnifeSlot = 1;
  static constexpr int kGogglesSlot = 14;
  static constexpr int kGrenadeSlot = 17;
  /// Enemies know a knife kill by this figure.
  static constexpr int kKnifeDamage = 2499;

  /// By GameState::AllGuns value; each carries a WeaponBehavior.
  std::vector<Handle<Object>> weaponOrder;
  Handle<WeaponBehavior> CurrentWeaponBehaviorComponent;
  int currentWeapon = 0;
  int firstWeapon = 0;
  int backupWeapon = 1;
  int maxWeapons = 10;
  int totalWeapons = 0;
  Handle<Object> weaponCamera;
  /// Shared by all weapons: one for shots, and one for everything else.
  Handle<AudioSource> firefx;
  Handle<AudioSource> otherfx;
  Sound changesnd;
  Color waterMuzzleFlashColor;

  float switchTime = 0.0f;
  float sprintSwitchTime = -1.0f;
  bool switching = false;
  bool sprintSwitching = false;

  Prefab GrenadeObject;
  /// Where the grenade leaves the hand, and which way.
  Handle<Object> grenOrigin;
  Handle<Object> grenadePlayer;
  float grenadeTimer = 5.0f;
  std::string notifyGren = "Empty";
  Sound fullSound;
  bool throwGrenade = false;

  Handle<Object> nightPlayer;
  Handle<Object> Goggle;
  /// The view through the goggles.
  Handle<Object> nightVision;
  float nightTimer = 3.0f;
  bool equipNight = false;
  /// The goggles are on, or being put on.
  bool switchGoggle = false;

  // A tunnel's surfaces change with the goggles and the power cut. The ground carries the
  // animator that makes the light flicker. Any of these may be absent.
  bool isTunnel = false;
  Handle<MeshRenderer> tunnelGroundMesh;
  Handle<MeshRenderer> tunnelWoodMesh;
  Handle<MeshRenderer> tunnelLightsMesh;
  SharedMaterial tunnelGround;
  SharedMaterial tunnelWood;
  SharedMaterial tunnelGroundN;
  SharedMaterial tunnelWoodN;
  SharedMaterial tunnelGroundDark;
  SharedMaterial tunnelWoodsDark;
  SharedMaterial tunnelLightsDark;
  /// For whatever else goes dark with the tunnel.
  Event<> onPowerCut;

  Handle<Text> GrenadeLabel;
  /// The icons of the fire button, of which one shows.
  Handle<Object> shoot;
  Handle<Object> knifeImg;

  /// For its first two seconds, switches are instant and silent, and nothing reloads.
  static bool SceneIsNew() { return time::SinceSceneLoad() <= 2.0f; }

  WeaponBehavior& Slot(int index) const;
  WeaponBehavior& Slot(GameState::AllGuns gun) const { return Slot(static_cast<int>(gun)); }

  void SelectWeapon(int index);
  /// Primary, secondary, knife, and round again.
  void SelectWeaponNext();
  void SelectWeaponPrimary();
  void SelectWeaponTertiary(GameState::AllGuns weapon);
  void SelectAny();
  void SelectPrevious();
  void SelectNext();
  void DropWeapon(int weapon);
  void UpdateTotalWeapons();
  /// Applies the weapon table at the stored upgrade level.
  void AssignWeaponProperties(GameState::AllGuns gunIndex);
  void UpdateGrenadeStats();

  int priority() const override { return order::kInventory; }

 private:
  void Start() override;
  void Update() override;
  void LateUpdate() override;
  int slotCount() const { return static_cast<int>(weaponOrder.size()); }

  void HandOutWeapons();
  void ShowFireIcon(bool knife);
  Routine Switch(int index);
  void RaiseWeapon(int index);
  void SelectNearestOwned(int step);
  bool IsSpare(int index) const;
  bool HasSpare() const;
  bool HandsAreFree() const;
  void DropAtDeath();
  void ThrowAway(const Prefab& drop);
  void PauseSoundWithGame();

  /// True once the hands of that action are up.
  bool BringUpHands(int slot);
  void FinishAction();
  void RequestGrenade();
  void StepGrenade();
  void ReleaseGrenade();
  void RequestGoggles();
  void StepGoggles();
  void SeeThroughGoggles(bool on);
  void SetTunnelFlicker(bool on);
  void AnimateDarkTunnel();
  void TunnelDark();
  void KillPlayer();

  int currentIndexForFullWeaponsList = 0;
  /// The slot to return to after a throw or the goggles.
  int currentLoadedWeapon = 0;
  float timerGren = 0.0f;
  float timerN = 0.0f;
  /// The action's one event is still to come.
  bool once = true;
  bool grenadeWasPressed = false;
  bool dropWeapon = false;
  bool deadDropped = false;
  bool audioPaused = false;
};

}  // namespace game
