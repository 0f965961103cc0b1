#pragma once

#include <string>

#include "foundation/Common.h"

namespace game {

/// Fetches a store build's expansion file. Nothing starts it, and it serves only on handhelds.
class DownloadObbExample final : public Component {
 public:
  std::string expPath;
  std::string mainPath;
  float m_CurrentValue = 0.0f;  ///< Percent.

  /// The folder that holds expansion files on this machine; this build knows of none.
  static std::string ExpansionFolder();

  void CheckObbFile();
  void StartDownload() { Run(&DownloadObbExample::DownloadObb); }

 private:
  Routine DownloadObb();
};

}  // namespace game
