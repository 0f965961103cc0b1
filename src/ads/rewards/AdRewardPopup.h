#pragma once

#include "engine/audio/Sound.h"
#include "foundation/Common.h"
#include "foundation/state/Enumerations.h"

namespace engine {
class Text;
}

namespace game {

/// Tells the player what was just granted, and shows the medals of a claimed achievement fly
/// away. It sits, with an audio source, on an object that is always shown.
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

  /// The sound and the animation of a claim; the claim has paid its medals already, with the
  /// claim itself, so that no save holds one without the other.
  void ShowAchievementReward(AdRewardType reward, int quantity);
  void PlayClaimAnimation();
  void ClaimObjectOff();

 private:
  void Awake() override;

  void PlayRewardSound();
};

/// For the exit of an animation state: starts the claim animation of the popup on the parent of
/// the animator's object.
void StartMedalFlyAway(Object& animated);

}  // namespace game
