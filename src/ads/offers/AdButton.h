#pragma once

#include "foundation/Common.h"
#include "foundation/state/Enumerations.h"

namespace engine {
class Animator;
class Text;
}  // namespace engine

namespace game {

/// A button that offers one reward for a video, and greys out while there is none to watch.
class AdButton final : public Component {
 public:
  /// Extra time has been granted since an offer button last started.
  static inline bool timerAdWatched = false;

  AdRewardType rewardType = AdRewardType::armor_equip;
  int quantity = 1;
  Handle<Text> quantityText;
  /// These two kinds leave their look to their screen.
  bool isHUDButton = false;
  bool isStoreButton = false;
  Handle<Animator> animator;  ///< Draws attention; by default the first one below.
  bool adAvailed = false;     ///< An extra-cash offer has been used up.

  void WatchAd();
  void EnableButton();
  void DisableButton();

 private:
  void Start() override;
  void Update() override;

  bool CanOffer() const;
  void SetLit(bool lit);

  bool lit_ = true;
};

}  // namespace game
