#pragma once

#include <vector>

#include "foundation/Common.h"

namespace engine {
class Frame;
class Text;
}  // namespace engine

namespace game {
namespace Achievements {
class Achievement;
}

class IndividualAchievement;

/// The achievements screen: a row for every achievement, those ready to claim first, then the
/// open ones by falling progress, then the claimed ones. The rows are made the first time the
/// screen is shown; every showing brings the balances and the language up to date.
class AchievementsUI final : public Component {
 public:
  Handle<Object> scrollContent;                     ///< Holds the rows.
  Handle<Frame> rect;                               ///< The rows' container, as first shown.
  std::vector<Achievements::Achievement*> allList;  ///< Sorted.
  Handle<Text> medals;
  Handle<Text> cash;
  std::vector<Achievements::Achievement*> claimedList;
  std::vector<Handle<IndividualAchievement>> allUIAchievements;
  Prefab SingleAchievement;  ///< The row, with an IndividualAchievement on its root.

  /// Back to the main menu.
  void Back();
  /// After a row's achievement was claimed: pays its medals.
  void Claim(int reward);
  void UpdateMedals();

  void Sort();
  void Display();
  void MakeItem(Achievements::Achievement& achievement);

 private:
  void OnEnable() override;

  bool built_ = false;
};

}  // namespace game
