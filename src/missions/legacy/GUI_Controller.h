#pragma once

#include "engine/ui/Immediate.h"
#include "foundation/Common.h"

namespace game {

class Radar;

/// The older HUD, drawn in immediate mode. No scene of the campaign holds one, since it would draw
/// over the present HUD, but gameplay still writes its flags.
class GUI_Controller final : public ImmediateGui {
 public:
  static inline bool resume = false;
  static inline bool missionfailed = false;
  static inline bool missionSuccess = false;
  static inline bool gameover = true;
  static inline bool gamestart = true;
  static inline int magzenebullets = 0;
  static inline int totalbullets = 0;
  static inline float health = 0.0f;
  static inline int KilledAnimals = 0;

  float originalWidth = 1024.0f;
  float originalHeight = 728.0f;
  /// A button's style carries its picture.
  gui::Style pausebtnstyle, resumestyle, retrystyle, nextstyle, homestyle;
  gui::Style textstyle, bulletstyle, titlestyle;
  Sprite BG, counterbg, healthbg, ammobg;
  Handle<Object> joystick;
  Handle<Radar> playerRadarScript;
  bool pause = false;

  void OnGui() override;

 private:
  void Awake() override;
  void Start() override;
  void Update() override;
  void ResetFlags();
  Routine Succeed();
  void SetPaused(bool paused);
  void Leave(std::string_view sceneName);
  void BeginResult();

  void DrawCounters();
  void DrawScreen(std::string_view title, float titleX) const;
  bool MenuButton(float belowMiddle, const gui::Style& style) const;
  void DrawWaysOut(float retryY, float homeY);

  int hintno_ = 0;
  bool resultPending_ = true;
  bool successPending_ = true;
};

}  // namespace game
