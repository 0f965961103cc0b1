/*
 * Decides whether a control can be worked, and how its state changes its look.
 */
#include "engine/ui/controls/Control.h"

#include "engine/ui/Pointers.h"
#include "engine/ui/layout/Group.h"

namespace engine {
namespace {

constexpr Color kDisabledTint{0.62f, 0.65f, 0.69f};
constexpr float kHoverBrightness = 1.14f;

}  // namespace

bool Control::usable() const {
  if (!interactable || !running()) return false;
  // Starts at the control's own object, so a group there counts too. Disabled groups block
  // nothing.
  for (const Object* above = &object(); above; above = above->parent()) {
    const Group* group = above->Get<Group>();
    if (group && group->enabled() && !group->interactable) return false;
  }
  return true;
}

void Control::Restyle(ui::Look& look) const {
  if (!interactable) {
    // The flag keeps a look from being greyed twice, which would turn a red of 0.62 into about
    // 0.38.
    if (!greysOut || look.greyed) return;
    look.greyed = true;
    look.tint = look.tint * kDisabledTint;
  } else if (pressed_) {
    look.tint = look.tint * pressedTint;
    look.scale *= pressedScale;
  } else if (pressedTint != colors::kWhite && ui::Pointers::Get().hovered() == this && usable()) {
    look.tint = look.tint.Scaled(kHoverBrightness);
  }
}

}  // namespace engine
