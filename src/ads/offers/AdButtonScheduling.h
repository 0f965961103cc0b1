#pragma once

#include "foundation/Common.h"
#include "foundation/state/Enumerations.h"

namespace game {

/// Shows one rewarded offer at a time on the HUD, picked by what the player is short of.
class AdButtonScheduling final : public Component {
 public:
  static inline Handle<AdButtonScheduling> instance;

  std::vector<Handle<Object>> adButtons;  ///< Each with an AdButton.
  int activeIndex = 0;
  float timeFactor = 15.0f;  ///< Seconds between changes of the offer.

  void TriggerLowHealth();
  void TriggerLowAmmo();
  void TriggerLowTime();
  void UnTriggerLowHealth() { Clear(healthLow); }
  void UnTriggerLowAmmo() { Clear(ammoLow); }
  void UnTriggerLowTime() { Clear(timeLow); }

 private:
  void Awake() override;
  void Update() override;

  void Clear(bool& shortage);
  void CalculateIndexForAdButtonChange();
  void ChangeAdButton(AdRewardType rewardType);

  bool ammoLow = false;
  bool healthLow = false;
  bool timeLow = false;
  float timer = 0.0f;
};

}  // namespace game
