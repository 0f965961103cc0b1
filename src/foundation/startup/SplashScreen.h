#pragma once

#include "foundation/Common.h"

namespace engine {
class Animator;
class Slider;
class Text;
}  // namespace engine

namespace game {

class ZAV_LoadingScreenVideo;

/// The first screen. The events of the animator on its object move it on: the opening clip starts
/// the copy of the logo video, and the clip behind the trigger "fadeout" ends the scene.
class SplashScreen final : public Component {
 public:
  Handle<ZAV_LoadingScreenVideo> loadVideoObject;
  Handle<Animator> bgAnimator;  ///< Gets the trigger "animate" as the splash fades.

  // For the expansion file only.
  Handle<Slider> progressSlider;  ///< Shows percent.
  Handle<Text> downloadProgress;
  Handle<Text> debugText;
  std::string expPath;  ///< The folder that it goes to.
  bool fileDownloaded = false;

  void StartVideoLoadingFromStreamingAssets();
  void VideoCopyComplete();
  void PlayVideo();

  /// Fetches the expansion file of a store build, and starts over. This build has none, so no
  /// scene runs it.
  Routine DownloadObb();

 private:
  void Start() override;
  void FadeOut();
};

}  // namespace game
