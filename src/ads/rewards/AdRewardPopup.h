#pragma once

#include "engine/audio/Sound.h"
#include "foundation/Common.h"
#include "foundation/state/Enumerations.h"

namespace engine {
class Text;
}

namespace game {

/// Tells the player what was just granted, and pays out the medals of claimed achievements. It
/// sits, with an audio source, on an object that is always shown.
class AdRewardPopup final : public Component {
 public:
  /// The picture for no_ads; the reward of that number never shows a popup.
  static constexpr int kNoAdsPicture = 12;

  static inline Handle<AdRewardPopup> instance;

  std::vector<Handle<Object>> rewardImages;  ///< By AdRewardType, up to kNoAdsPicture.
  Handle<Object> popUp;
  Handle<Text> rewardText;
  Sound rewardSound;
  Handle<Object> claimAnimatorObject;

  /// Freezes a running mission until it hides. With `disable` it hides by itself.
  void ShowPopup(AdRewardType reward, int quantity, bool disable);
  void ShowPopupTestButton() { ShowPopup(AdRewardType::armor_buy, 1, false); }
  void HidePopup();
  /// Such as "Cash +15".
  static std::string TypeAndAmount(AdRewardType type, int amount);

  /// The medals are credited when the claim animation ends.
  void ShowAchievementReward(AdRewardType reward, int quantity);
  void PlayClaimAnimation();
  void ClaimObjectOff();

 private:
  void Awake() override;
  void OnDestroy() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

  void PlayRewardSound();
  void CreditMedals();

  int _medals = 0;  ///< Claimed, and not yet credited.
};

/// For the exit of an animation state: starts the claim animation of the popup on the parent of
/// the animator's object.
void StartMedalFlyAway(Object& animated);

}  // namespace game
