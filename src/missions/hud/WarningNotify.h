#pragma once

#include "foundation/Common.h"

namespace engine {
class Text;
}

namespace game {

/// The HUD's warning strip, which counts down the seconds left to act.
class WarningNotify final : public Component {
 public:
  static inline Handle<WarningNotify> instance;

  Handle<Object> stripImage;
  Handle<Object> cautionIcon;
  Handle<Text> WarningText;
  Handle<Text> WarningTime;
  bool showWarning = false;

  /// Shows a term for `timer` seconds, `invTime` seconds from now.
  void Notify(std::string_view warning, int timer, float invTime);
  void Enable() { SetShown(true); }
  void Disable() { SetShown(false); }

 private:
  void Awake() override { instance = this; }
  void Update() override;
  void SetShown(bool shown);

  float timer_ = 0.0f;
};

}  // namespace game
