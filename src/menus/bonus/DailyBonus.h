#pragma once

#include "foundation/Common.h"

namespace engine {
class Group;
}

namespace game {

/// One day's tile of the bonus calendar: bright with a glow when it is today's, dimmed and ticked
/// once claimed, dimmed while still ahead.
class DailyBonus final : public Component {
 public:
  enum class ClaimState { claimed, readyToclaim, notReadyToClaim };

  int day = 0;  ///< From 1; only for the layout.
  Handle<Group> content;
  Handle<Object> glow;
  Handle<Object> popUp;  ///< What the tile shows while its reward is being handed over.
  ClaimState _claimState = ClaimState::notReadyToClaim;
  Handle<Object> claimedTick;

  void StateUpdate();
  void ShowPopUpView(bool show);
};

}  // namespace game
