#pragma once

namespace engine {

/// Characters that a font lacks come from fallback fonts. With Icons the text is an icon's name in
/// the Material Design set, such as "settings".
enum class Font { Regular, Bold, Icons };

enum class Align { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

struct TextStyle {
  float size = 24.0f;  ///< In canvas units.
  Font font = Font::Regular;
  Align align = Align::Center;
  VerticalAlign verticalAlign = VerticalAlign::Middle;
  bool capitals = false;
  bool wraps = true;
  /// A text too large for its frame shrinks, to this share of its size at the least.
  float smallestScale = 0.45f;
  float lineSpacing = 1.2f;    ///< In sizes.
  float letterSpacing = 0.0f;  ///< In sizes; joined scripts ignore it.

  bool operator==(const TextStyle&) const = default;
};

}  // namespace engine
