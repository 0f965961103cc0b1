#pragma once

#include "engine/ui/graphics/Image.h"
#include "foundation/Common.h"

namespace game {

/// Picks a loading picture at random each time that it is shown.
class LoadingScreenManager final : public Component {
 public:
  std::vector<Sprite> allLoadingScreens;
  Handle<Image> loading;

 private:
  void OnEnable() override {
    if (!allLoadingScreens.empty()) loading->sprite = random::Pick(allLoadingScreens);
  }
};

}  // namespace game
