/*
 * Keeps an on/off state, shows one of two objects to match, and raises onChange just when SetOn
 * changes the state.
 */
#include "engine/ui/controls/Toggle.h"

namespace engine {

void Toggle::SetOn(bool on) {
  if (on == on_) return;
  SetOnQuietly(on);
  onChange.Raise(on);
}

void Toggle::SetOnQuietly(bool on) {
  on_ = on;
  if (whenOn) whenOn->SetActive(on);
  if (whenOff) whenOff->SetActive(!on);
}

void Toggle::OnClick() {
  SetOn(!on_);
  onClick.Raise();
}

}  // namespace engine
