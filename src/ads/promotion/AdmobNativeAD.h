#pragma once

#include "engine/services/AdNetwork.h"
#include "foundation/Common.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

/// Fills a panel with one native ad. Until one has loaded, our other games stand in for it.
class AdmobNativeAD final : public Component {
 public:
  static inline Handle<AdmobNativeAD> instance;

  bool showMoreGamesAdIfUnAvailable = true;
  Handle<Object> moreGamesPanel;
  Handle<Object> adNativePanel;
  Handle<Image> adIcon;
  Handle<Image> adChoices;
  Handle<Image> BodyImage;
  Handle<Text> adHeadline;
  Handle<Text> adCallToAction;
  Handle<Text> adAdvertiser;

 private:
  void Awake() override;
  void Start() override { RequestNativeAd(); }

  void RequestNativeAd();
  void UpdateNativeAdData();

  std::shared_ptr<NativeAd> adNative;
};

/// The button of the stand-in panel.
class MoreGamesButtonOnNativeAd final : public Component {
 public:
  void ShowMoreGames();
};

}  // namespace game
