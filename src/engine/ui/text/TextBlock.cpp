/*
 * Sets a text in a box and draws it. Set works in a fixed order: ShapeParagraphs shapes the text
 * with lengths in font sizes, Wrap breaks it into lines at smaller and smaller sizes until they
 * fit or the limit is reached, and PlaceLines computes positions. As shaped lengths do not depend
 * on the size, a new box alone does not shape the paragraphs again. Draw only reads the results
 * and draws nothing before the first Set.
 */
#include "engine/ui/text/TextBlock.h"

#include "engine/core/Strings.h"
#include "engine/ui/graphics/Brush.h"
#include "engine/ui/text/Localization.h"

namespace engine::ui {
namespace {

constexpr float kShrinkStep = 0.95f;
/// How far below the top of a line its baseline lies, so that capitals sit in the middle.
constexpr float kBaseline = 0.855f;
// In pixels; larger text stretches pictures of this size.
constexpr int kLargestGlyph = 200;
constexpr int kLargestSubpixelGlyph = 40;
constexpr float kTolerance = 0.01f;

std::string Capitalized(const std::string& text, std::string_view language) {
  return strings::ToUpper(language == "Turkish" ? strings::Replace(text, "i", "İ") : text);
}

// Left, Center and Right become 0, 0.5 and 1 of the spare room, so the order of the enum's values
// matters.
float ShareOf(Align align) { return static_cast<float>(align) * 0.5f; }
float ShareOf(VerticalAlign align) { return static_cast<float>(align) * 0.5f; }

}  // namespace

void TextBlock::Set(const std::string& text, const TextStyle& style, Vec2 box) {
  std::string language = localization::Language();
  // The language counts as well, since it affects capitals and the forms of ideographs.
  const bool sameShapes = text == text_ && style == style_ && language == language_;
  if (sameShapes && box == box_) return;
  text_ = text;
  style_ = style;
  language_ = std::move(language);
  box_ = box;
  if (!sameShapes) ShapeParagraphs();

  fontSize_ = style.font == Font::Icons ? std::min({style.size, box.x, box.y}) : style.size;
  // A size of 24 with a scale of 0.45 tries 24, 22.8, 21.66 and so on, down to 10.8. The lines
  // broken at that last size are kept even if they do not fit.
  const float smallest = fontSize_ * std::max(style.smallestScale, 0.1f);
  while (!Wrap() && fontSize_ > smallest) fontSize_ = std::max(fontSize_ * kShrinkStep, smallest);
  PlaceLines();
}

void TextBlock::ShapeParagraphs() {
  paragraphs_.clear();
  const std::string shown = style_.capitals ? Capitalized(text_, language_) : text_;
  for (const std::string& piece : strings::Split(shown, '\n')) {
    Paragraph& paragraph = paragraphs_.emplace_back();
    paragraph.text = strings::Decode(piece);
    // Tabs must become spaces before control characters are erased, or the words around them would
    // join. Both steps precede shaping, because glyphs refer to characters by index.
    std::ranges::replace(paragraph.text, U'\t', U' ');
    std::erase_if(paragraph.text, [](char32_t c) { return c < ' '; });
    paragraph.rightToLeft = fonts::RunsRightToLeft(paragraph.text);
    paragraph.glyphs = Shape(paragraph.text, paragraph.rightToLeft);
    paragraph.advances.resize(paragraph.text.size());
    for (const fonts::Glyph& glyph : paragraph.glyphs) {
      // A glyph that stands for several characters gives its whole width to the first. The others
      // keep 0, so BreakLines does not cut a word before them.
      paragraph.advances.at(glyph.character) += glyph.advance;
    }
  }
}

std::vector<fonts::Glyph> TextBlock::Shape(std::u32string_view line, bool rightToLeft) const {
  auto glyphs = fonts::Shape(line, style_.font, rightToLeft, language_ == "Japanese");
  for (fonts::Glyph& glyph : glyphs) {
    // Decided for each glyph, so a Latin word within an Arabic line is still spaced. Marks without
    // an advance are skipped, or they would drift from their letters.
    const bool joined = fonts::RunsRightToLeft(line.substr(glyph.character, 1));
    if (joined || glyph.advance == 0.0f) continue;
    glyph.advance += style_.letterSpacing;
    // Half of the spacing goes before the glyph and half after it, which keeps it centered in its
    // advance.
    glyph.offset.x += style_.letterSpacing * 0.5f;
  }
  return glyphs;
}

bool TextBlock::Wrap() {
  // Advances are in font sizes, so a box 200 wide holds about 10 of them at size 20, and more
  // after each shrinking.
  const float width = style_.wraps ? (box_.x + kTolerance) / fontSize_ : kInfinity;
  float widest = 0.0f;
  int lineCount = 0;
  bool splitsWord = false;
  for (Paragraph& paragraph : paragraphs_) {
    paragraph.lines = BreakLines(paragraph.text, paragraph.advances, width);
    for (const LineSpan& line : paragraph.lines) {
      widest = std::max(widest, line.width);
      splitsWord |= line.splitsWord;
      ++lineCount;
    }
  }
  // The first line counts as one size and each further one as the line spacing: three lines at
  // size 20 and spacing 1.2 are (1 + 2.4) * 20 = 68 high.
  extent_ = Vec2{widest, 1.0f + style_.lineSpacing * (lineCount - 1)} * fontSize_;
  return !splitsWord && extent_.x <= box_.x + kTolerance && extent_.y <= box_.y + kTolerance;
}

void TextBlock::PlaceLines() {
  glyphs_.clear();
  // With y up, a text 68 high in the middle of a box of 100 has its top at 100 - 32 * 0.5 = 84.
  const float top = box_.y - (box_.y - extent_.y) * ShareOf(style_.verticalAlign);
  float baseline = top - fontSize_ * (style_.font == Font::Icons ? 1.0f : kBaseline);
  for (const Paragraph& paragraph : paragraphs_) {
    for (const LineSpan& line : paragraph.lines) {
      PlaceLine(paragraph, line, baseline);
      baseline -= fontSize_ * style_.lineSpacing;
    }
  }
}

void TextBlock::PlaceLine(const Paragraph& paragraph, const LineSpan& line, float baseline) {
  const float width = line.width * fontSize_;
  float left = (box_.x - width) * ShareOf(style_.align);
  // The block stays where the screen puts it, but its lines start where their readers do.
  if (paragraph.rightToLeft && style_.align == Align::Left) left = extent_.x - width;
  // Right-to-left writing ends at the left edge. Each line overwrites the caret, so the last one
  // decides.
  caret_ = {paragraph.rightToLeft ? left : left + width, baseline};

  const auto text = std::u32string_view(paragraph.text).substr(line.begin, line.end - line.begin);
  // A line cut from its paragraph is shaped again, since letters may change their form or order at
  // the cut. An uncut paragraph reuses its glyphs.
  const bool whole = text.size() == paragraph.text.size();
  for (const fonts::Glyph& glyph : whole ? paragraph.glyphs : Shape(text, paragraph.rightToLeft)) {
    glyphs_.push_back({glyph, Vec2{left, baseline} + glyph.offset * fontSize_});
    left += glyph.advance * fontSize_;
  }
}

void TextBlock::Draw(Brush& brush, Vec2 offset, Color color) const {
  const int wanted = RoundToInt(fontSize_ * brush.detail());
  if (wanted < 1) return;
  const int pixelSize = std::min(wanted, kLargestGlyph);
  const bool onGrid = brush.crisp() && pixelSize == wanted;
  // The size of one picture pixel in the text's units. Size 150 at detail 2 wants 300 pixels but
  // gets a picture of 200, so each pixel covers 0.75.
  const float unit = onGrid ? 1.0f / brush.detail() : fontSize_ / pixelSize;

  for (const PlacedGlyph& placed : glyphs_) {
    Vec2 origin = placed.origin + offset;
    int subpixel = 0;
    if (onGrid) {
      const Vec2 pixel = brush.transform().Apply(origin);
      const Vec2 whole{std::floor(pixel.x), std::round(pixel.y)};
      if (pixelSize <= kLargestSubpixelGlyph) {
        // At x = 10.7 the glyph is drawn at pixel 10 with step 2 of 3, whose picture is already
        // shifted by about two thirds of a pixel. Without a step the fraction is dropped.
        subpixel = Truncate((pixel.x - whole.x) * fonts::kSubpixelSteps);
      }
      origin += (whole - pixel) * unit;
    }
    const fonts::GlyphPicture& picture = fonts::Picture(placed.glyph, pixelSize, subpixel);
    const Rect area{origin + picture.area.min * unit, picture.area.size * unit};
    brush.Quad(picture.page, area, picture.part, color);
  }
}

}  // namespace engine::ui
