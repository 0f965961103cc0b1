#pragma once

#include "engine/ui/Element.h"

namespace engine {

/// Settings that an object and everything below it inherit.
class Group final : public Element {
 public:
  float alpha = 1.0f;
  bool interactable = true;
  bool catchesTouches = true;
  bool clips = false;

  void Restyle(ui::Look& look) const override { look.tint.a *= Clamp01(alpha); }
  bool LetsTouchesThrough() const override { return !catchesTouches; }
  bool Clips() const override { return clips; }
};

}  // namespace engine
