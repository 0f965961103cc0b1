/*
 * Finds the folder for the expansion file, downloads the file and writes it there. CheckObbFile
 * fills expPath and DownloadObb reads it, so the check has to run before StartDownload for the
 * file to be kept.
 */
#include "foundation/download/DownloadObbExample.h"

#include "engine/net/Http.h"
#include "engine/platform/Device.h"
#include "engine/storage/Files.h"
#include "engine/storage/Settings.h"
#include "foundation/BuildInfo.h"

namespace game {

std::string DownloadObbExample::ExpansionFolder() { return {}; }

void DownloadObbExample::CheckObbFile() {
  if (device::CurrentPlatform() != device::Platform::Android) {
    log::Warning("The expansion file is fetched only on Android");
    return;
  }
  expPath = ExpansionFolder();
  // Returning here leaves mainPath as it was.
  if (expPath.empty()) {
    log::Info("External storage is not available!");
    return;
  }
  log::Info("Expansion Path: {}", expPath);
  mainPath = fmt::format("{}/{}", expPath, kExpansionFileName);
  log::Info("Main Path: {}", mainPath);
}

Routine DownloadObbExample::DownloadObb() {
  const http::Transfer transfer(http::Get(settings::Get("content.expansionUrl")));
  while (!transfer.done()) {
    // Turns a share into percent: 0.25 becomes 25.
    m_CurrentValue = transfer.progress() * 100.0f;
    co_await NextFrame();
  }
  if (!transfer.response().ok()) {
    log::Warning("The expansion file cannot be fetched: {}", transfer.response().error);
    co_return;
  }
  // The loop may end before it has read a full transfer, so success sets the final figure. A
  // failure leaves the last one.
  m_CurrentValue = 100.0f;
  // With no folder known, the fetched data is dropped.
  if (!expPath.empty())
    files::Write(fmt::format("{}/{}", expPath, kExpansionFileName), transfer.response().body);
}

}  // namespace game
