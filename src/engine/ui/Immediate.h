#pragma once

#include <string_view>

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Geometry.h"
#include "engine/ui/graphics/Sprite.h"
#include "engine/ui/text/TextStyle.h"

namespace engine {

class Canvas2D;

/// A component that draws in immediate mode.
class ImmediateGui : public Component {
 public:
  /// Once in every frame after Start, picture or no picture. Only here may `gui` be called.
  virtual void OnGui() = 0;

 private:
  void OnAttach() final;
};

/// Immediate-mode drawing, in front of the canvases up to order kOrder. Unlike everywhere else, a
/// rectangle's `min` is its top left corner and y runs down.
namespace gui {

inline constexpr int kOrder = 50;

struct Style {
  TextStyle text{.size = 20.0f, .align = Align::Left, .verticalAlign = VerticalAlign::Top};
  Color textColor;
  Sprite background;
  /// Clear for no background.
  Color backgroundColor = colors::kClear;
};

/// Stretches an area of this size over the screen, until OnGui returns. At first units are pixels.
void SetVirtualSize(Vec2 size);

void Label(Rect area, std::string_view text, const Style& style = {});
void Picture(Rect area, const Sprite& sprite, Color color = colors::kWhite);
/// True in the frame in which a finger that landed on it lifts on it.
bool Button(Rect area, std::string_view text, const Style& style = {});

// For the interface's own frame steps.
void Record();
void DrawRecorded(Canvas2D& target);
/// Forgets what was recorded, and who records; ui::Reset calls this.
void Reset();

}  // namespace gui
}  // namespace engine
