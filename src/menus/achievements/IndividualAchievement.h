#pragma once

#include "foundation/Common.h"

namespace engine {
class Text;
}

namespace game {
namespace Achievements {
class Achievement;
}

class AchievementsUI;

/// One row of the achievements screen: reward, text and progress, or the claim button once done.
class IndividualAchievement final : public Component {
 public:
  Handle<Text> rewardValue;
  Handle<Text> description;
  Handle<Text> progressText;
  Handle<Object> tickMark;
  Handle<Object> completedButton;
  Handle<Object> claimButton;
  Handle<Object> bgProgress;
  Handle<Object> progress;  ///< Carries the fill image.
  Achievements::Achievement* achievement = nullptr;
  Handle<AchievementsUI> parent;

  /// A row from the screen's template, below its list.
  static Object& MakeAchievement(Achievements::Achievement& shown, AchievementsUI& screen);

  void SetUp();
  /// The claim button.
  void ClaimReward();
};

}  // namespace game
