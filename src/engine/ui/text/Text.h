#pragma once

#include <memory>
#include <string>

#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/text/TextStyle.h"

namespace engine {
namespace ui {
class TextBlock;
}

/// A label. Its text is plain UTF-8 in reading order, with no markup; it is shaped, and turned for
/// right-to-left scripts, only when it is drawn.
class Text final : public Graphic {
 public:
  explicit Text(std::string text = {}, TextStyle style = {}, Color tint = colors::kWhite);
  ~Text() override;

  std::string text;
  TextStyle style;
  /// Clear for no shadow.
  Color shadow = colors::kClear;
  Vec2 shadowOffset{1.0f, -1.5f};
  /// Draws a blinking bar where the next character would go.
  bool showsCaret = false;

  /// Whether it sticks out of its frame even after wrapping and shrinking.
  bool Overflows() const;

  void Draw(ui::Brush& brush, Vec2 size) override;

 private:
  std::unique_ptr<ui::TextBlock> block_;
};

}  // namespace engine
