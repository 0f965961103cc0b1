/*
 * Copies each listed file from the shipped folder or address into the data folder.
 * CopyAssetBundles runs CopyRemaining, which waits for WriteAssetBundles file by file and then
 * calls AllCopied, whether or not each copy worked.
 */
#include "foundation/startup/ShippedFileCopier.h"

#include "engine/core/Strings.h"
#include "engine/net/Http.h"
#include "engine/storage/Files.h"
#include "engine/storage/Resources.h"

namespace game {

bool ShippedFileCopier::doesFileExist(std::string_view name) {
  return files::Size(files::InDataFolder(name)) > 0;
}

void ShippedFileCopier::DeleteIfFileExist(std::string_view name) {
  files::Delete(files::InDataFolder(name));
}

std::string ShippedFileCopier::DefaultSource() { return resources::BakedFolder() + "/Streaming"; }

// `counter` is kept after the run, so a later call handles only the names added since.
Routine ShippedFileCopier::CopyRemaining() {
  for (; counter < std::ssize(assetBundleNames); ++counter) {
    const std::string name = assetBundleNames[counter];
    if (!doesFileExist(name)) co_await WriteAssetBundles(name);
  }
  AllCopied();
}

Routine ShippedFileCopier::WriteAssetBundles(std::string name) {
  const std::string source = streamingAssetsPath + "/" + name;
  std::string bytes;
  if (strings::Contains(source, "://")) {
    const http::Transfer transfer(http::Get(source));
    co_await transfer.Finished();
    if (transfer.response().ok()) bytes = transfer.response().body;
  } else {
    bytes = files::Read(source).value_or("");
  }
  // A failed read and an empty file both end here with nothing written, so doesFileExist stays
  // false for the name.
  if (bytes.empty()) {
    log::Warning("Cannot read {}", source);
  } else if (files::Write(files::InDataFolder(name), bytes)) {
    log::Info("Copied = {}", name);
  }
}

}  // namespace game
