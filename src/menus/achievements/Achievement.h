#pragma once

#include <string>

namespace game::Achievements {

/// One goal of one kind, such as fifty head shots.
class Achievement {
 public:
  /// Reads its claim and its progress, and adds itself to the manager's tallies.
  Achievement(std::string kind, int rawReward, std::string target);

  std::string id;
  std::string text;  ///< In the current language.
  int reward = 0;    ///< Medals.
  std::string condition;
  std::string type;
  bool completed = false;
  bool claimed = false;
  float progress = 0.0f;  ///< Goes on past 1.

  void UpdateText();
  void UpdateProgress();
  /// Takes a new value of its kind.
  void UpdateList(int value);
  /// Records the claim; paying the medals is up to the caller.
  void Claim();
  /// Forgets the stored claim only.
  void Reset() const;
  void ShowData() const;

 private:
  std::string ClaimKey() const;
  int Target() const;
  void UpdateCompleted(int value);
};

}  // namespace game::Achievements
