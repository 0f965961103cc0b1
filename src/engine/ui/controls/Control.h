#pragma once

#include "engine/core/Event.h"
#include "engine/ui/Element.h"

namespace engine {
namespace ui {
class Pointers;
}

/// Something that a finger works. It catches touches all over its frame, and takes those that its
/// children catch. One finger holds it at a time.
class Control : public Element {
 public:
  bool interactable = true;
  /// How it and its children look under a finger.
  Color pressedTint = colors::kWhite;
  float pressedScale = 1.0f;
  /// Whether it turns grey and dim while it is not interactable.
  bool greysOut = true;

  /// Running and interactable, as are all the groups above it.
  bool usable() const;
  bool pressed() const { return pressed_; }

  void Restyle(ui::Look& look) const override;
  bool CatchesTouches() const override { return true; }

 private:
  friend class ui::Pointers;

  // Points are in screen pixels.
  virtual void OnPress(Vec2 /*point*/) {}
  virtual void OnDrag(Vec2 /*point*/) {}
  /// Follows every press, whatever has become of the control meanwhile.
  virtual void OnRelease() {}
  /// After the release, if the finger lifted on the control and that is still usable.
  virtual void OnClick() {}
  /// Whether a drag stays with it, rather than going to a scroll view around it.
  virtual bool KeepsDrags() const { return false; }

  bool pressed_ = false;
};

}  // namespace engine
