/*
 * Hides the panels, plays the logo video from the data folder, pauses briefly and loads the menu
 * with the panels shown again. A preference decides whether a touch may skip the video.
 */
#include "foundation/startup/ShowVideo.h"

#include "engine/storage/Files.h"
#include "engine/storage/Prefs.h"
#include "engine/video/Video.h"
#include "foundation/SceneNames.h"
#include "foundation/startup/ZAV_LoadingScreenVideo.h"

namespace game {
namespace {

constexpr std::string_view kAlreadySeen = "AlreadySeen";
constexpr float kPauseAfterVideo = 1.0f;

}  // namespace

void ShowVideo::Start() {
  ShowPanels(false);
  Run(&ShowVideo::PlayVideoFromStorage);
}

Routine ShowVideo::PlayVideoFromStorage() {
  const bool first = prefs::GetInt(kAlreadySeen) == 0;
  if (first) {
    // Flushed before playback, so quitting during the first video still makes it skippable at the
    // next start.
    prefs::SetInt(kAlreadySeen, 1);
    prefs::Flush();
  }
  video::Play(files::InDataFolder(ZAV_LoadingScreenVideo::kLogoVideo),
              first ? video::Skip::Never : video::Skip::OnTouch);
  // The video holds the game, so this wait begins when it ends.
  co_await Seconds(kPauseAfterVideo);
  LoadMenuScene();
}

void ShowVideo::LoadMenuScene() {
  ShowPanels(true);
  scene::Load(scenes::kMenu);
}

void ShowVideo::ShowPanels(bool shown) {
  if (logoPanel) logoPanel->SetActive(shown);
  if (loaderPanel) loaderPanel->SetActive(shown);
}

}  // namespace game
