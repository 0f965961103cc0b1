#pragma once

#include "enemies/damage/HealthBar.h"
#include "engine/audio/AudioSource.h"

namespace game {

class SoldierAI;

/// Two amounts of damage that are also signals.
inline constexpr float kKnifeDamage = 2499.0f;
inline constexpr float kSelfDetonationDamage = 999.0f;

/// The hit points and death of a soldier or the boss; it sits on his root.
class CharacterDamage final : public Component {
 public:
  float hitPoints = 100.0f;
  Handle<HealthBar> healthBar;
  std::vector<Sound> dieSound;
  Sound dieSoundKnife;
  bool isSuicideBomber = false;
  bool isKnifeKill = false;

  /// When set, death swaps the body for a copy of this in place of a ragdoll.
  Prefab deadReplacement;
  bool notParent = false;   ///< The swap destroys this object's parent.
  bool removeBody = false;  ///< The copy goes after `bodyStayTime` seconds.
  float bodyStayTime = 15.0f;
  LayerMask raymask = MaskOf(9);  ///< What the fatal shot may push in place of the copy.

  void ApplyDamage(float damage, Vec3 attackDir, Vec3 attackerPos, bool isHeadShot);
  /// Counts the death and drops the body, once. It books no statistics.
  void Die();
  void DieAfter(float seconds) { After(seconds, &CharacterDamage::Die); }

 private:
  void Start() override;
  void Kill(SoldierAI& soldier, float damage);
  void LeaveReplacement();
  void PushReplacement(Object& body) const;
  void LeaveRagdoll();

  float maxHealth_ = 0.0f;
  Vec3 attackerPos_ = kZero;
  Vec3 attackDir_ = kZero;
  bool died_ = false;
};

}  // namespace game
