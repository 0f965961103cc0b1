#pragma once

#include "engine/math/Color.h"
#include "engine/ui/Frame.h"

namespace engine {
namespace ui {

class Brush;

/// How an object and all below it are drawn. It has no bearing on where touches land.
struct Look {
  Color tint;
  bool greyed = false;
  Vec2 offset;
  float scale = 1.0f;  ///< About the middle, as is the roll.
  float roll = 0.0f;
};

}  // namespace ui

/// The base of all that takes part in a canvas. Adding one gives its object a Frame.
class Element : public Component {
 public:
  Frame& frame() const { return *frame_; }

  /// Places the children, and may resize its own frame. It is called only when somebody needs the
  /// result, so it may run many times in a frame or not at all.
  virtual void Arrange(Vec2 /*parentSize*/) {}
  virtual void Restyle(ui::Look& /*look*/) const {}
  /// Draws from (0, 0) to `size`.
  virtual void Draw(ui::Brush& /*brush*/, Vec2 /*size*/) {}
  virtual bool CatchesTouches() const { return false; }
  /// Whether touches pass through the object and all below it.
  virtual bool LetsTouchesThrough() const { return false; }
  /// Whether the children are cut off at the frame's edges.
  virtual bool Clips() const { return false; }

 protected:
  void OnAttach() override { frame_ = object().GetOrAdd<Frame>(); }

 private:
  Handle<Frame> frame_;
};

/// Calls `visit` with each enabled element of an object.
template <class Visit>
void ForEachElement(const Object& object, Visit&& visit) {
  for (const auto& component : object.components()) {
    if (!component->enabled()) continue;
    if (auto* element = dynamic_cast<Element*>(component.get())) visit(*element);
  }
}

}  // namespace engine
