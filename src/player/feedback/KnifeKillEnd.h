#pragma once

#include "engine/animation/Animator.h"
#include "foundation/Common.h"

namespace game {

/// Readies the knife-kill overlay for the next kill. It sits beside the overlay's animator, and is
/// bound to the exit of the state that shows it.
class KnifeKillEnd final : public Component {
 public:
  void OnStateExit() { object().Require<Animator>().SetInt("animState", 0); }
};

}  // namespace game
