#pragma once

#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/ui/text/Fonts.h"
#include "engine/ui/text/LineBreaks.h"

namespace engine::ui {

class Brush;

/// A text set in a box. It is shaped again only when something about it has changed.
class TextBlock {
 public:
  struct PlacedGlyph {
    fonts::Glyph glyph;
    Vec2 origin;
  };

  void Set(const std::string& text, const TextStyle& style, Vec2 box);
  void Draw(Brush& brush, Vec2 offset, Color color) const;

  /// Line by line, from left to right.
  const std::vector<PlacedGlyph>& glyphs() const { return glyphs_; }
  /// After shrinking.
  float fontSize() const { return fontSize_; }
  Vec2 extent() const { return extent_; }
  /// On the baseline, after the last character.
  Vec2 caret() const { return caret_; }

 private:
  struct Paragraph {
    std::u32string text;
    bool rightToLeft = false;
    std::vector<fonts::Glyph> glyphs;
    std::vector<float> advances;  ///< For each character.
    std::vector<LineSpan> lines;
  };

  void ShapeParagraphs();
  std::vector<fonts::Glyph> Shape(std::u32string_view line, bool rightToLeft) const;
  /// Breaks the lines for the present font size, and tells whether they fit.
  bool Wrap();
  void PlaceLines();
  void PlaceLine(const Paragraph& paragraph, const LineSpan& line, float baseline);

  std::string text_;
  std::string language_;
  TextStyle style_;
  Vec2 box_{-1.0f};
  std::vector<Paragraph> paragraphs_;
  std::vector<PlacedGlyph> glyphs_;
  float fontSize_ = 0.0f;
  Vec2 extent_;
  Vec2 caret_;
};

}  // namespace engine::ui
