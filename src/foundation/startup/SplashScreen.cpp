/*
 * Leads from the splash to the video scene, handing control back and forth with the animator and
 * the file copier. StartVideoLoadingFromStreamingAssets starts the copy, VideoCopyComplete takes
 * the news of its end and triggers the fade after a short delay, and PlayVideo loads the next
 * scene. DownloadObb stands apart from that chain and restarts the splash scene once its file is
 * saved.
 */
#include "foundation/startup/SplashScreen.h"

#include "engine/animation/Animator.h"
#include "engine/net/Http.h"
#include "engine/storage/Files.h"
#include "engine/storage/Settings.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/text/Text.h"
#include "foundation/BuildInfo.h"
#include "foundation/GameState.h"
#include "foundation/SceneNames.h"
#include "foundation/startup/ZAV_LoadingScreenVideo.h"
#include "online/analytics/AnalyticsManager.h"

namespace game {
namespace {

constexpr float kFadeDelay = 0.1f;

}  // namespace

void SplashScreen::Start() {
  // Keeps a time scale set by an earlier scene from carrying over into the splash.
  time::SetScale(1.0f);
  AnalyticsManager::GetInstance().AppLaunchedWithBundleCode();
}

void SplashScreen::StartVideoLoadingFromStreamingAssets() { loadVideoObject->StartCopying(); }

void SplashScreen::VideoCopyComplete() { After(kFadeDelay, &SplashScreen::FadeOut); }

void SplashScreen::FadeOut() {
  object().Require<Animator>().SetTrigger("fadeout");
  bgAnimator->SetTrigger("animate");
}

void SplashScreen::PlayVideo() { scene::Load(scenes::kVideo); }

Routine SplashScreen::DownloadObb() {
  const http::Transfer transfer(http::Get(settings::Get("content.expansionUrl")));
  while (!transfer.done()) {
    const float percent = transfer.progress() * 100.0f;
    // A progress of 0.425 shows as 42% in the text, while the slider gets 42.5.
    downloadProgress->text = fmt::format("{}%", Truncate(percent));
    progressSlider->SetValue(percent);
    co_await NextFrame();
  }
  if (!transfer.response().ok()) {
    debugText->text = fmt::format("{}: {}", Localized("Error"), transfer.response().error);
    co_return;
  }
  debugText->text = Localized("Download Complete. Saving File...");
  fileDownloaded =
      files::Write(fmt::format("{}/{}", expPath, kExpansionFileName), transfer.response().body);
  if (fileDownloaded) {
    scene::Load(scenes::kSplash);
  } else {
    debugText->text = Localized("Error: the file cannot be saved");
  }
}

}  // namespace game
