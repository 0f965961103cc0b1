/*
 * Fades the glow in and out once per enabling, then has the shop on the hub's object stop the
 * upgrade animation.
 */
#include "menus/shop/PreviewGlowAnimation.h"

#include "engine/ui/graphics/Graphic.h"
#include "menus/hub/GUIManager.h"
#include "menus/shop/ShopManagerNew.h"

namespace game {

void PreviewGlowAnimation::OnEnable() { Run(&PreviewGlowAnimation::Play); }

Routine PreviewGlowAnimation::Play() {
  auto* glow = object().Get<Graphic>();
  const float half = seconds * 0.5f;
  if (glow) {
    // The fade of no length resets the glow to transparent, so a replay does not start from
    // leftover opacity. At 1.1 seconds each half takes 0.55.
    glow->FadeTo(0.0f, 0.0f);
    glow->FadeTo(1.0f, half);
  }
  // The waits run even without a graphic, so the shop is still told at the end.
  co_await RealSeconds(half);
  if (glow) glow->FadeTo(0.0f, half);
  co_await RealSeconds(half);
  OnStateExit();
}

void PreviewGlowAnimation::OnStateExit() {
  const GUIManager* hub = GUIManager::instance.get();
  if (!hub) return;
  if (auto* shop = hub->object().Get<ShopManagerNew>()) shop->StopUpgradeAnimation();
}

}  // namespace game
