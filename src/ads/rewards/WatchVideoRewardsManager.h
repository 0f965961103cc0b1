#pragma once

#include <array>

#include "ads/rewards/RewardsEnum.h"
#include "engine/ui/graphics/Sprite.h"
#include "foundation/Common.h"

namespace engine {
class Button;
class Image;
class Slider;
class Text;
}  // namespace engine

namespace game {

/// One step of a list.
struct RewardButtonDetails {
  std::string HeadingText;  ///< A term.
  int Amount = 0;
  Sprite Logo;
  RewardsEnum RewardType = RewardsEnum::None;
};

/// A screen that pays for watching videos: five steps to a list, and one list after another.
class WatchVideoRewardsManager final : public Component {
 public:
  static constexpr int kSteps = 5;

  struct RewardRefillData {
    std::string Name;
    std::array<RewardButtonDetails, kSteps> rewardButtonDetails;
  };

  /// One step on the screen.
  struct RewardButtonData {
    Handle<Button> ParentButton;
    Handle<Text> Heading;
    Handle<Text> CoinsAmount;
    Handle<Image> ButtonBG;
    Handle<Image> RewardLogo;
    Handle<Button> RewardSubButton;
    Handle<Object> TickGameobject;
  };

  static inline Handle<WatchVideoRewardsManager> instance;

  Handle<Object> LoadingAdGO;
  Handle<Image> RewardGivenLogo;
  Handle<Text> RewardGivenText;
  Handle<Object> RewardHasbeenGivenGO;  ///< Shown when a list is completed.
  Handle<Text> VideosWatchedCountText;
  Handle<Text> VideosAdsLeftCountText;
  Handle<Slider> SliderHandle;
  Sprite NormalButtonBGSprite;
  Sprite HighlightedButtonBGSprite;
  std::array<Handle<Object>, kSteps> WatchedVideosTick;
  std::array<float, kSteps - 1> targetSliderValues{};  ///< After one video, after two...
  std::array<RewardButtonData, kSteps> rewardButtonsData;
  std::vector<RewardRefillData> RewardRefills;        ///< Gone through once, in order.
  std::vector<RewardRefillData> RandomRewardRefills;  ///< Cycled through after that.

  void WatchVideoForReward();
  /// Pays the current step, unless the screen is hidden.
  void GiveReward();

 private:
  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void Update() override;
  void OnDisable() override;

  const std::vector<RewardRefillData>& CurrentRewardRefill() const;
  int ListIndex() const;
  const std::array<RewardButtonDetails, kSteps>& CurrentSteps() const;
  void UpdateRewardScreen();
  void CallToWatchRewardedVideo();
  void AdvanceList();

  bool AddSliderValue = false;  ///< The progress bar is on its way.
};

}  // namespace game
