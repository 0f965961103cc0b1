#pragma once

#include "foundation/Common.h"

namespace game {

/// Copies files that ship with the game into the data folder, one after another, unless they are
/// already there. A file that cannot be read is logged and passed over.
class ShippedFileCopier : public Component {
 public:
  /// A folder, or an address that only a web request can read.
  std::string streamingAssetsPath = DefaultSource();
  std::vector<std::string> assetBundleNames;
  int counter = 0;  ///< The name being dealt with.

  /// Goes through the names from `counter` on.
  void CopyAssetBundles() { Run(&ShippedFileCopier::CopyRemaining); }

  /// In the data folder. An empty file counts as missing.
  static bool doesFileExist(std::string_view name);
  static void DeleteIfFileExist(std::string_view name);

 private:
  static std::string DefaultSource();
  virtual void AllCopied() = 0;

  Routine CopyRemaining();
  Routine WriteAssetBundles(std::string name);
};

}  // namespace game
