#pragma once

#include "foundation/Common.h"

// The counters of the oldest HUD.
namespace game {

/// A score that starts anew with each scene.
class GUI_Score final : public Component {
 public:
  static inline int score = 0;

 private:
  void Awake() override { score = 0; }
};

/// The older currency, kept in step with its preference.
class Coins final : public Component {
 public:
  static constexpr std::string_view kKey = "Earnings";
  static inline int earning = 0;

 private:
  void Start() override;
  void Update() override;
};

/// Stops the oldest HUD's countdown, and calls its mission won, when enough has been shot.
class DragonCounter final : public Component {
 public:
  static inline int killedanimals = 0;
  static inline int totalanimals = 0;
  static inline int headshoots = 0;
  static inline int bodyshoots = 0;

  int totalkilled = 0;

 private:
  void Start() override;
  void Update() override;
  void Succeed();

  bool reached_ = false;
};

}  // namespace game
