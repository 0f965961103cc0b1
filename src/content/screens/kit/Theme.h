#pragma once

#include "engine/ui/text/TextStyle.h"
#include "foundation/Common.h"

namespace game::kit {

inline constexpr Color kNight = Color::Hex(0x0C1015);  ///< Behind everything.
inline constexpr Color kPanel = Color::Hex(0x232E3A, 0.96f);
inline constexpr Color kRaised = Color::Hex(0x364555);        ///< Cards and rows on a panel.
inline constexpr Color kSunken = Color::Hex(0x0E1318);        ///< Tracks, fields and wells.
inline constexpr Color kSteel = Color::Hex(0x4C5F72);         ///< Secondary buttons, rules.
inline constexpr Color kGlass = Color::Hex(0x0C1015, 0.58f);  ///< Plates over the game.
inline constexpr Color kAmber = Color::Hex(0xFFB020);
inline constexpr Color kInk = Color::Hex(0x1A1405);  ///< Text on amber.
inline constexpr Color kPaper = Color::Hex(0xEEF2F5);
inline constexpr Color kMuted = Color::Hex(0xA5B3C1);
inline constexpr Color kGood = Color::Hex(0x7CC950);
inline constexpr Color kDanger = Color::Hex(0xE5483C);

/// The colour of text that reads well on a face of that colour.
constexpr Color InkFor(Color face) { return face.g > 0.6f ? kInk : kPaper; }

/// The free border of a screen, and the height of the title bar.
inline constexpr float kMargin = 24.0f;
inline constexpr float kTitleBarHeight = 84.0f;
inline constexpr Vec2 kButtonSize{240.0f, 68.0f};

/// A way to set text: `kBody.Left().Tinted(kAmber)`.
struct Type {
  TextStyle style;
  Color color = kPaper;
  bool shadowed = false;

  constexpr Type Sized(float size) const { return With(&TextStyle::size, size); }
  constexpr Type Left() const { return With(&TextStyle::align, Align::Left); }
  constexpr Type Right() const { return With(&TextStyle::align, Align::Right); }
  constexpr Type Top() const { return With(&TextStyle::verticalAlign, VerticalAlign::Top); }
  constexpr Type Bold() const { return With(&TextStyle::font, Font::Bold); }
  constexpr Type Tinted(Color tint) const { return {style, tint, shadowed}; }
  /// For text that stands on a picture or on the game.
  constexpr Type Shadowed() const { return {style, color, true}; }

 private:
  template <class Value>
  constexpr Type With(Value TextStyle::*field, Value value) const {
    Type changed = *this;
    changed.style.*field = value;
    return changed;
  }
};

constexpr Type Capitals(float size, Color color = kPaper) {
  return {{.size = size, .font = Font::Bold, .capitals = true, .letterSpacing = 0.04f}, color};
}

// All are centred until told otherwise.
inline constexpr Type kDisplay = Capitals(60.0f);
inline constexpr Type kTitle = Capitals(38.0f);
inline constexpr Type kHeading = Capitals(26.0f);
inline constexpr Type kCaption = Capitals(18.0f, kMuted);
inline constexpr Type kBody{{.size = 24.0f}};
inline constexpr Type kSmall{{.size = 19.0f}, kMuted};
inline constexpr Type kNumber{{.size = 30.0f, .font = Font::Bold, .wraps = false}};

}  // namespace game::kit
