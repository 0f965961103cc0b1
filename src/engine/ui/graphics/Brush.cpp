#include "engine/ui/graphics/Brush.h"

namespace engine::ui {

void Brush::Aim(const Affine& transform, Color tint, bool greyed) {
  transform_ = transform;
  tint_ = tint;
  greyed_ = greyed;
  crisp_ = onScreen_ && transform.x == Vec2{detail_, 0.0f} && transform.y == Vec2{0.0f, detail_};
}

void Brush::SetClip(std::optional<Rect> clip) {
  if (!onScreen_) return;
  Flush();
  target_.SetClip(std::move(clip));
}

float Brush::detail() const {
  if (crisp_ || !onScreen_) return detail_;
  const float scale = std::max(Length(transform_.y) / detail_, 0.25f);
  return detail_ * std::exp2(std::round(std::log2(scale) * 2.0f) / 2.0f);
}

void Brush::Quad(const Texture& texture, Rect area, Rect part, Color color) {
  if (area.size.x <= 0.0f || area.size.y <= 0.0f) return;
  const auto at = [&](float x, float y) {
    return Corner{area.min + area.size * Vec2{x, y}, part.min + part.size * Vec2{x, y}};
  };
  const Corner corners[] = {at(0, 0), at(0, 1), at(1, 1), at(0, 0), at(1, 1), at(1, 0)};
  Triangles(texture, corners, color);
}

void Brush::Triangles(const Texture& texture, std::span<const Corner> corners, Color color) {
  if (texture != texture_) {
    Flush();
    texture_ = texture;
  }
  if (greyed_) color.r = color.g = color.b = 0.3f * color.r + 0.55f * color.g + 0.15f * color.b;
  color = color * tint_;
  color = {Clamp01(color.r), Clamp01(color.g), Clamp01(color.b), Clamp01(color.a)};
  for (const Corner& corner : corners) {
    Vec2 position = transform_.Apply(corner.position);
    if (crisp_) position = {std::floor(position.x + 0.5f), std::floor(position.y + 0.5f)};
    batch_.push_back({position, {corner.uv.x, 1.0f - corner.uv.y}, color});
  }
}

void Brush::Flush() {
  if (!batch_.empty()) target_.Draw(texture_, batch_);
  batch_.clear();
}

}  // namespace engine::ui
