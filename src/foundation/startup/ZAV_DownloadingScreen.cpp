/*
 * Requests two bundles for a scene, one after the other, from the content service and stores them
 * in the data folder. DownloadScene sets the name and restarts Download, which awaits Fetch for
 * the scene and then for the resources. Fetch passes progress to the map's panel and hands errors
 * to Fail, which also clears the current mission.
 */
#include "foundation/startup/ZAV_DownloadingScreen.h"

#include "engine/core/Strings.h"
#include "engine/net/Http.h"
#include "engine/platform/Device.h"
#include "engine/storage/Files.h"
#include "engine/storage/Json.h"
#include "engine/storage/Settings.h"
#include "foundation/GameState.h"
#include "menus/map/LevelManager.h"

namespace game {
namespace {

constexpr std::string_view kScene = "scene.rivet3d";
constexpr std::string_view kResources = "resources.rivet3d";

// Names both the requested and the stored file, so the two agree.
std::string_view Suffix(bool isScene) { return isScene ? kScene : kResources; }

}  // namespace

void ZAV_DownloadingScreen::DownloadScene(std::string file) {
  fileName = strings::ToLower(file);
  downloadBarScaleX = 0.0f;
  // Ends a running download first, so that two never share `fileName` and the bar.
  Stop(&ZAV_DownloadingScreen::Download);
  Run(&ZAV_DownloadingScreen::Download);
}

void ZAV_DownloadingScreen::DownloadFailed() {
  Stop(&ZAV_DownloadingScreen::Download);
  GameState::GetInstance().currentMission = AllMissions::k_None;
}

Routine ZAV_DownloadingScreen::Download() {
  bool fetched = false;
  co_await Fetch(true, &fetched);
  if (!fetched) co_return;
  co_await Fetch(false, &fetched);
  if (!fetched) co_return;
  if (LevelManager::instance) {
    LevelManager::instance->CheckMissionLocksCompletedRewards();
    LevelManager::instance->CloseDownloadPanel();
  }
}

Routine ZAV_DownloadingScreen::Fetch(bool isScene, bool* fetched) {
  const std::string_view platform =
      device::CurrentPlatform() == device::Platform::Ios ? "iOS/" : "Android/";
  const Value query =
      Value::Dictionary({{"token", settings::Get("content.downloadToken")},
                         {"fileName", fmt::format("{}{}{}", platform, fileName, Suffix(isScene))}});
  const http::Transfer transfer(
      http::PostJson(settings::Get("content.downloadAddress"), json::Write(query)));
  while (!transfer.done()) {
    // Only the scene bundle moves the bar; it keeps its last value while the resources load.
    if (isScene) downloadBarScaleX = transfer.progress();
    if (LevelManager::instance) LevelManager::instance->UpdateDownloadPanel(downloadBarScaleX);
    co_await NextFrame();
  }
  const http::Response& reply = transfer.response();
  // A successful reply without a body counts as a failure too, so no empty bundle is stored.
  if (!reply.ok() || reply.body.empty()) {
    log::Warning("The download has failed: {}", reply.ok() ? "an empty reply" : reply.error);
    Fail(reply.ok() ? "empty reply" : reply.error);
    co_return;
  }
  // The platform folder is part of the request only: "Android/abcscene.rivet3d" is stored as
  // "abcscene.rivet3d".
  const std::string path = files::InDataFolder(fmt::format("{}{}", fileName, Suffix(isScene)));
  if (!files::Write(path, reply.body)) {
    Fail("cannot store the content");
    co_return;
  }
  *fetched = true;
}

void ZAV_DownloadingScreen::Fail(const std::string& error) {
  GameState::GetInstance().currentMission = AllMissions::k_None;
  if (LevelManager::instance) LevelManager::instance->ShowDownloadError(error);
}

}  // namespace game
