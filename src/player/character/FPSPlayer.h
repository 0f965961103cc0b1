#pragma once

#include <optional>

#include "engine/physics/Contacts.h"
#include "engine/render/Texture.h"
#include "player/Sounds.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class FPSRigidBodyWalker;
class InputControl;
class Ironsights;
class PlayerWeapons;
class SmoothMouseLook;
class WeaponEffects;
class WorldRecenter;

/// The player character: health and armour, the revive offer and death, zoom and the crosshair.
class FPSPlayer final : public Component, public ContactListener {
 public:
  Handle<Object> weaponObj;
  Handle<Object> mainCamTransform;
  Handle<Object> weaponCameraObj;
  /// A restart request disables every component below these.
  std::vector<Handle<Object>> children;

  // Found when the player wakes.
  Handle<InputControl> InputComponent;
  Handle<FPSRigidBodyWalker> FPSWalkerComponent;
  Handle<Ironsights> IronsightsComponent;
  Handle<PlayerWeapons> PlayerWeaponsComponent;
  Handle<WeaponEffects> WeaponEffectsComponent;
  Handle<SmoothMouseLook> MouseLookComponent;
  Handle<WorldRecenter> WorldRecenterComponent;

  /// Below 1 the player is dead.
  float hitPoints = 100.0f;
  float maximumHitPoints = 200.0f;
  float lowHealthTriggerMultiplier = 0.5f;
  bool regenerateHealth = false;
  float maxRegenHealth = 100.0f;
  float healthRegenDelay = 7.0f;
  float healthRegenRate = 25.0f;  ///< A second.
  Prefab healthGuiObj;

  float hungerPoints = 0.0f;
  float maxHungerPoints = 100.0f;
  float thirstPoints = 0.0f;
  float maxThirstPoints = 100.0f;

  /// Training has no armour, kits or prices.
  bool isTraining = false;
  bool isArmor = false;
  /// Armour points left, and those of a full armour.
  float ArmorProgress = 0.0f;
  float ArmorHitPoints = 200.0f;

  // Widgets of the HUD; any may be absent.
  Handle<Image> crosshairImage;
  Handle<Image> ArmorBar;
  Handle<Text> ArmorAmount;
  /// The price badge, with a text on or below it.
  Handle<Object> ArmorMedalsPrice;
  Handle<Object> armorAdButton;
  Handle<Object> medalGained;

  /// Also eases any reduced time scale back to 1.
  bool allowBulletTime = true;
  bool bulletTimeActive = false;
  float bulletTimeSpeed = 0.35f;

  bool zoomed = false;
  bool crosshairEnabled = true;
  float reticleAlpha = 0.25f;
  Color reticleColor;
  /// An enemy is under the crosshair, and the weapon may fire at him by itself.
  bool autofireTargetLocked = false;

  LayerMask rayMask = 0;
  bool useSwapReticle = true;
  Texture pickupReticle;
  Texture swapReticle;
  Texture noPickupReticle;
  /// The reticle for what the use ray last rested on.
  Texture pickupTex;
  bool restarting = false;

  SoundList painLittle;
  SoundList painBig;
  Sound die;
  Sound armorSound;
  Sound jumpfx;
  Sound enterBulletTimeFx;
  Sound exitBulletTimeFx;

  void ApplyDamage(float damage, bool fromFall = false);
  void HealPlayer(float healAmt);
  /// The kit bought with medals, which the HUD has already taken.
  void RecoveryKitCalled();
  void UpdateHunger(float amount);
  void UpdateThirst(float amount);
  bool dead() const { return hitPoints < 1.0f; }

  /// Uses a kit, or else buys one with cash.
  void EquipArmor();
  /// Shows the HUD's equip button, kit count, price or ad offer, as fits.
  void UpdateArmorPricing();
  /// Reads the armour points and the kit count back from the preferences.
  void UpdateArmor();

 private:
  void Awake() override;
  void Start() override;
  void Update() override;
  void PhysicsUpdate() override;
  void OnCollisionEnter(const Collision& collision) override;
  void SteerTimeScale();
  void Restart();

  void StartHealth();
  void ShowHealth(float value);
  void WarnOfLowHealth();
  void OfferRevive(float damage);
  void CryOut(float damage);
  void Die();
  void SetDeath();
  void OffMedalAnim();

  void StartArmor();
  void PublishArmor();
  void StoreArmorWorn(bool worn);
  void DropSpentArmor();
  /// Returns the damage that gets through.
  float AbsorbWithArmor(float damage);
  void WearArmor();
  void BuyArmor();
  void OffCashAnim();

  void RollWeaponCamera();
  void UpdateZoom();
  void UpdateCrosshair();
  void ShowReticle(bool shown, bool locked);
  void CastUseRay();
  Texture ReticleFor(const Object& usable) const;

  Handle<Object> healthGuiObjInstance;
  /// In cash; absent when the weapon table lacks the armour's level.
  std::optional<int> armorPrice;
  float timeLastDamaged = 0.0f;
  float nextCryTime = 0.0f;
  float pausedTime = 0.0f;
  float zoomStart = -2.0f;
  bool zoomStartState = false;
  bool pickUpBtnState = true;
};

}  // namespace game
