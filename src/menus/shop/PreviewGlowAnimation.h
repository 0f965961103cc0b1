#pragma once

#include "foundation/Common.h"

namespace game {

/// The glow behind the preview after a purchase: it swells and fades once, and when it is over
/// the shop on the main menu's object puts it away.
class PreviewGlowAnimation final : public Component {
 public:
  float seconds = 1.1f;

 private:
  void OnEnable() override;
  Routine Play();
  /// The glow's state has ended.
  void OnStateExit();
};

}  // namespace game
