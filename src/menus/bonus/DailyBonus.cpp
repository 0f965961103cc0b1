/*
 * Turns a tile's claim state into its look: opacity, glow and tick. Set the state before calling
 * StateUpdate, since nothing here watches it for changes.
 */
#include "menus/bonus/DailyBonus.h"

#include "engine/ui/layout/Group.h"

namespace game {
namespace {

constexpr float kDimmed = 0.35f;

}  // namespace

void DailyBonus::StateUpdate() {
  const bool ready = _claimState == ClaimState::readyToclaim;
  if (content) content->alpha = ready ? 1.0f : kDimmed;
  if (glow) glow->SetActive(ready);
  if (claimedTick) claimedTick->SetActive(_claimState == ClaimState::claimed);
}

void DailyBonus::ShowPopUpView(bool show) {
  if (popUp) popUp->SetActive(show);
}

}  // namespace game
