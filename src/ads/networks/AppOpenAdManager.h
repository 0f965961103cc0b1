#pragma once

#include "engine/core/Calendar.h"
#include "engine/services/AdNetwork.h"
#include "foundation/Common.h"

namespace game {

/// Keeps one ad ready for the moments when the player comes to the game, or back to it.
class AppOpenAdManager {
 public:
  static AppOpenAdManager& Instance();

  /// Loaded, and not yet stale.
  bool IsAdAvailable() const;
  void LoadAd();
  void ShowAdIfAvailable();

 private:
  void Listen(FullScreenAd& loading);

  std::shared_ptr<FullScreenAd> ad;
  std::shared_ptr<FullScreenAd> loading_;
  bool isShowingAd = false;
  DateTime loadTime;  ///< UTC.
};

}  // namespace game
