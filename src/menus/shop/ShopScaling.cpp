/*
 * Sizes shop objects by width: one component multiplies its scale once at start, the other
 * rescales every frame from the scale it saved at start, so growth does not build up.
 */
#include "menus/shop/ShopScaling.h"

#include "engine/core/Application.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Frame.h"

namespace game {
namespace {

constexpr float kAreaShare = 0.66f;
constexpr float kMostGrowth = 1.5f;

}  // namespace

void WeaponSizesWithScreen::Start() {
  const Canvas* canvas = object().GetInParents<Canvas>();
  if (!canvas || sWidth <= 0.0f) return;
  object().SetLocalScale(object().localScale() * (canvas->size().x / sWidth));
}

void Scrollitems::Start() {
  orignalScale = object().localScale();
  area = kAreaShare * app::ScreenSize().x;
}

void Scrollitems::Update() {
  const Frame* frame = object().Get<Frame>();
  if (!frame || area <= 0.0f) return;
  const float width = app::ScreenSize().x;
  const float x = frame->ScreenRect().center().x;
  const float fromMiddle = std::abs(x - width * 0.5f);
  float growth = 1.0f;
  // Growth passes 1 only within a third of `area`: with an area of 660, an item 220 pixels off
  // gets 440 / 660 * 1.5 = 1.
  if (fromMiddle <= area)
    growth = Clamp((area - fromMiddle) / area * kMostGrowth, 1.0f, kMostGrowth);
  object().SetLocalScale(orignalScale * growth);
}

}  // namespace game
