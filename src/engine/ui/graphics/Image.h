#pragma once

#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/graphics/Sprite.h"

namespace engine {

/// A tinted picture: plain, sliced, or partly filled.
class Image final : public Graphic {
 public:
  enum class Fit {
    Stretch,
    Inside,  ///< Keeps its shape, and may leave some of the frame empty.
    Cover,   ///< Keeps its shape, and is cropped to the frame.
  };
  /// Where the filled part grows from. The radial ones start at the top.
  enum class FillFrom { Left, Right, Bottom, Top, Clockwise, Anticlockwise };

  explicit Image(Sprite sprite = {}, Color tint = colors::kWhite) : sprite(std::move(sprite)) {
    color = tint;
  }

  Sprite sprite;
  Fit fit = Fit::Stretch;
  FillFrom fillFrom = FillFrom::Left;
  /// Leaves out the middle of a sliced picture, which is cheaper when that is clear anyway.
  bool hollow = false;

  float fill() const { return fill_; }
  /// Clamped to [0, 1]; NaN counts as 0.
  void SetFill(float fill) { fill_ = fill > 0.0f ? std::min(fill, 1.0f) : 0.0f; }

  void Draw(ui::Brush& brush, Vec2 size) override;

 private:
  float fill_ = 1.0f;
};

}  // namespace engine
