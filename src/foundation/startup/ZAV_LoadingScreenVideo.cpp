/*
 * Queues the logo video for copying and tells the splash when the copier is through.
 */
#include "foundation/startup/ZAV_LoadingScreenVideo.h"

#include "foundation/startup/SplashScreen.h"

namespace game {

void ZAV_LoadingScreenVideo::StartCopying() {
  assetBundleNames.emplace_back(kLogoVideo);
  CopyAssetBundles();
}

void ZAV_LoadingScreenVideo::AllCopied() { splashObject->VideoCopyComplete(); }

}  // namespace game
