#pragma once

#include "foundation/Common.h"

namespace game {

/// The oldest HUD, of which only a countdown is left. Every mission scene needs one, since the
/// touch look is off while `gameover` is set.
class GUI_Controllerr final : public Component {
 public:
  /// Cleared half a second after one of these starts.
  static inline bool gameover = true;
  static inline bool timerstop = false;
  static inline bool pause = false;
  static inline bool resume = false;
  static inline bool missionfailed = false;
  static inline bool missionsuccess = false;
  static inline int time_Limit = 0;  ///< Seconds.

  /// Ticks through the last seconds.
  Handle<Object> timeraudio;
  int timeCount = 0;  ///< Seconds left.
  int savedlevel = 1;
  int level = 0;

  static void earnings(int money);
  void CheckLevel() const;
  static void waittoshow();

 private:
  void Awake() override;
  void Start() override;
  void Update() override;
  void overmethod();

  bool starting_ = true;
  int startSecond_ = 0;
};

}  // namespace game
