/*
 * Draws a label through a TextBlock. Draw and Overflows both hand it the present text, style and
 * size first, and it does the work again only if one of them or the language has changed.
 */
#include "engine/ui/text/Text.h"

#include "engine/ui/Ui.h"
#include "engine/ui/graphics/Brush.h"
#include "engine/ui/text/TextBlock.h"

namespace engine {
namespace {

constexpr float kCaretWidth = 2.0f;

}  // namespace

Text::Text(std::string text, TextStyle style, Color tint)
    : text(std::move(text)), style(style), block_(std::make_unique<ui::TextBlock>()) {
  color = tint;
}

// Defined here because the unique_ptr needs the complete TextBlock to delete it.
Text::~Text() = default;

bool Text::Overflows() const {
  const Vec2 room = frame().size();
  block_->Set(text, style, room);
  const Vec2 excess = block_->extent() - room;
  // An empty text still has the height of a line in the block, so it is ruled out separately.
  return !text.empty() && std::max(excess.x, excess.y) > 0.5f;
}

void Text::Draw(ui::Brush& brush, Vec2 size) {
  const Color shown = shownColor();
  if (shown.a <= 0.0f || (text.empty() && !showsCaret)) return;
  block_->Set(text, style, size);
  // Multiplying the alphas lets the shadow fade with the label.
  if (shadow.a > 0.0f) block_->Draw(brush, shadowOffset, shadow.WithAlpha(shadow.a * shown.a));
  block_->Draw(brush, {}, shown);

  if (showsCaret && Repeat(ui::Clock(), 1.0f) < 0.6f) {
    const float height = block_->fontSize();
    // The bar starts a little below the baseline: at size 20 it reaches from 3 below to 17 above.
    brush.Quad({}, {block_->caret() - Vec2{0.0f, 0.15f * height}, {kCaretWidth, height}}, {},
               shown);
  }
}

}  // namespace engine
