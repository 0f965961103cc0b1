#pragma once

#include "foundation/Common.h"

namespace game {

/// Fetches the two content bundles of one mission's scene from the content service, and tells the
/// map's download panel how it goes. The map has it beside itself; nothing in the shipped game
/// needs a download, so only a control bound to the map's download starts one.
class ZAV_DownloadingScreen final : public Component {
 public:
  std::string fileName;            ///< The scene's name, in lower case.
  float downloadBarScaleX = 0.0f;  ///< The scene bundle's last progress.

  /// `file` names the gameplay scene.
  void DownloadScene(std::string file);
  /// Cancels, and forgets the mission to be played.
  void DownloadFailed();

  bool downloading() const { return IsRunning(&ZAV_DownloadingScreen::Download); }

 private:
  Routine Download();
  /// Stores one bundle; false when it failed, which has been reported.
  Routine Fetch(bool isScene, bool* fetched);
  void Fail(const std::string& error);
};

}  // namespace game
