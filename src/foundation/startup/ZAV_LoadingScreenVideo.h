#pragma once

#include "foundation/startup/ShippedFileCopier.h"

namespace game {

class SplashScreen;

/// Puts the logo video where it is played from, and then lets the splash go on.
class ZAV_LoadingScreenVideo final : public ShippedFileCopier {
 public:
  static constexpr std::string_view kLogoVideo = "Korvanth_Logo_crossfade.mp4";

  Handle<SplashScreen> splashObject;

  void StartCopying();

 private:
  void AllCopied() override;
};

}  // namespace game
