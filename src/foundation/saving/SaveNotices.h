#pragma once

#include "foundation/Common.h"

namespace engine {
class Text;
}

namespace game {

/// Tells the player, in their language, when the game cannot be saved, and when the start found
/// the saved game damaged and began a new one. It lives on the managers object, above all else.
class SaveNotices final : public Component {
 public:
  static inline Handle<SaveNotices> instance;

  Handle<Object> failedBanner;   ///< Shown for a while each time saving begins to fail.
  Handle<Object> quitDialog;     ///< Holds a quit that would lose what could not be saved.
  Handle<Object> damagedDialog;  ///< Says that the old save was damaged, and where it is kept.
  Handle<Text> damagedPath;      ///< Where the damaged save is kept, as it stands.
  float bannerSeconds = 8.0f;    ///< Real seconds.

  /// Shows the damaged-save notice when a start found the save damaged, and only once. The menu
  /// calls it when the player's language is known.
  static void TellOfDamagedSave();
  /// Shows the failed-save notice again when what the player just did could not be saved, even
  /// though they were told of the failure before: a purchase must never look saved when it is not.
  static void TellOfUnsavedAction();

  void CloseBanner();
  void CloseDamagedNotice();
  /// The quit dialog's buttons: the first quits once the game is saved, and else shows the dialog
  /// again; the second quits without saving.
  void SaveAndQuit();
  void QuitUnsaved();

 private:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;
  void TellOfUnsavedQuit();
  void ShowBanner();
  void ShowDamagedNotice(const std::string& path);

  int toldFailures_ = 0;
  bool holding_ = false;
};

}  // namespace game
