#pragma once

#include "foundation/Common.h"

namespace game {

/// Plays the logo video, which a touch skips from the second start on, and then loads the menu.
class ShowVideo final : public Component {
 public:
  /// Shown while the menu loads. Both are optional.
  Handle<Object> logoPanel;
  Handle<Object> loaderPanel;

 private:
  void Start() override;
  Routine PlayVideoFromStorage();
  void LoadMenuScene();
  void ShowPanels(bool shown);
};

}  // namespace game
