#pragma once

#include "foundation/Common.h"

namespace game {

/// Tells the player, in their language, when the game cannot be saved. It lives on the managers
/// object, above all else.
class SaveNotices final : public Component {
 public:
  static inline Handle<SaveNotices> instance;

  Handle<Object> failedBanner;  ///< Shown for a while each time saving begins to fail.
  Handle<Object> quitDialog;    ///< Holds a quit that would lose what could not be saved.
  float bannerSeconds = 8.0f;   ///< Real seconds.

  void CloseBanner();
  /// The quit dialog's buttons: the first quits once the game is saved, and else shows the dialog
  /// again; the second quits without saving.
  void SaveAndQuit();
  void QuitUnsaved();

 private:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;
  void TellOfUnsavedQuit();

  int toldFailures_ = 0;
  bool holding_ = false;
};

}  // namespace game
