/*
 * Turns a line of characters into glyphs with positions, taking each character from the first font
 * that has it. Shape picks the faces through FaceFor, hands them to Raqm with the line, and
 * divides the resulting lengths down to font sizes. The faces belong to one static Library and are
 * shared with Picture, which sets other pixel sizes on them, so Shape has to set its own size
 * again on each call.
 */
#include "engine/ui/text/Fonts.h"

#include <raqm.h>

#include <map>
#include <memory>
#include <string>

#include "engine/core/Log.h"

namespace engine::ui::fonts {
namespace {

/// Lines are shaped once, unhinted and at this size, and then scaled.
constexpr int kShapingSize = 256;
// FreeType counts in 64ths of a pixel, so one font size is 64 * 256 = 16384 of them, and an
// advance of 8192 becomes 0.5.
constexpr float kShapingUnit = 64.0f * kShapingSize;

struct FontFile {
  const char* regular;
  const char* bold;
};

constexpr std::string_view kFontFolder = "/usr/share/fonts/";
constexpr const char* kIconFont =
    "truetype/material-design-icons-iconfont/MaterialIcons-Regular.ttf";
/// In the order in which they are asked for a character.
constexpr FontFile kTextFonts[] = {
    {"truetype/roboto/unhinted/RobotoCondensed-Regular.ttf",
     "truetype/roboto/unhinted/RobotoCondensed-Bold.ttf"},
    {"truetype/noto/NotoSans-Regular.ttf", "truetype/noto/NotoSans-Bold.ttf"},
    {"truetype/noto/NotoSansArabic-Regular.ttf", "truetype/noto/NotoSansArabic-Bold.ttf"},
    {"opentype/noto/NotoSansCJK-Regular.ttc", "opentype/noto/NotoSansCJK-Bold.ttc"},
    {"truetype/noto/NotoSansSymbols2-Regular.ttf", "truetype/noto/NotoSansSymbols2-Regular.ttf"},
};
// Indices of the faces inside a .ttc collection.
constexpr int kJapaneseFace = 0;
constexpr int kChineseFace = 2;

class Library {
 public:
  Library() { FT_Init_FreeType(&library_); }
  // This also frees the faces opened from the library, so the map needs no cleanup of its own.
  ~Library() { FT_Done_FreeType(library_); }

  /// Null, after one error, when the file is missing.
  Face Open(std::string_view file, int index) {
    // The entry goes in as null before the file is opened. After a failure it stays null, and
    // later calls return it without another attempt or message.
    const auto [entry, added] = faces_.try_emplace({file, index}, nullptr);
    if (!added) return entry->second;
    const std::string path = std::string(kFontFolder).append(file);
    if (FT_New_Face(library_, path.c_str(), index, &entry->second) != 0) {
      log::Error("Cannot read the font {}; run ./play to install it", path);
    }
    return entry->second;
  }

 private:
  FT_Library library_ = nullptr;
  // The keys only view the file names, so a name passed to Open must outlive the map, as the
  // constants above do.
  std::map<std::pair<std::string_view, int>, Face> faces_;
};

Face Open(std::string_view file, bool japanese = false) {
  static Library library;
  const int ideographs = japanese ? kJapaneseFace : kChineseFace;
  // Files other than collections are opened at index 0 whatever the language, so both choices
  // share one entry.
  return library.Open(file, file.ends_with(".ttc") ? ideographs : 0);
}

/// Marks and joiners must be shaped in one run with the letter before them.
bool ClingsToLetter(char32_t c) { return (c >= 0x300 && c <= 0x36F) || c == 0x200C || c == 0x200D; }

// When no font has the character, the first one that could be opened is returned and shows its
// sign for a missing glyph. Null means that no suitable font could be opened.
Face FaceFor(char32_t character, Font font, bool japanese) {
  if (font == Font::Icons) return Open(kIconFont);
  Face first = nullptr;
  for (const FontFile& file : kTextFonts) {
    Face face = Open(font == Font::Bold ? file.bold : file.regular, japanese);
    if (face && FT_Get_Char_Index(face, character) != 0) return face;
    if (!first) first = face;
  }
  return first;
}

}  // namespace

bool RunsRightToLeft(std::u32string_view text) {
  for (const char32_t c : text) {
    // This test must come first, because the ranges below that mean left to right contain these
    // characters too. Digits, spaces and ASCII punctuation match neither and leave the decision to
    // what follows: "12 abc" is decided by the a.
    if ((c >= 0x590 && c <= 0x8FF) || (c >= 0xFB1D && c <= 0xFEFC)) return true;
    const bool asciiLetter = (c | 0x20) >= 'a' && (c | 0x20) <= 'z';
    if (asciiLetter || (c >= 0xC0 && c < 0x2000) || c >= 0x3040) return false;
  }
  return false;
}

std::vector<Glyph> Shape(std::u32string_view line, Font font, bool rightToLeft, bool japanese) {
  if (line.empty()) return {};
  const std::unique_ptr<raqm_t, decltype(&raqm_destroy)> raqm(raqm_create(), raqm_destroy);
  const std::vector<std::uint32_t> characters(line.begin(), line.end());
  raqm_set_text(raqm.get(), characters.data(), characters.size());
  // The direction is given, not detected, so a line cut from a paragraph keeps the paragraph's
  // direction even if it begins with a digit.
  raqm_set_par_direction(raqm.get(), rightToLeft ? RAQM_DIRECTION_RTL : RAQM_DIRECTION_LTR);

  Face face = nullptr;
  for (std::size_t i = 0; i < line.size(); ++i) {
    // A mark takes the face of the letter before it without a check that the face has it. At the
    // start of a line there is no such letter, and it is looked up like any other character.
    Face next = face && ClingsToLetter(line[i]) ? face : FaceFor(line[i], font, japanese);
    if (!next) return {};
    if (next != face) FT_Set_Pixel_Sizes(next, 0, kShapingSize);
    face = next;
    raqm_set_freetype_face_range(raqm.get(), face, i, 1);
  }
  raqm_set_freetype_load_flags(raqm.get(), FT_LOAD_NO_HINTING);
  if (!raqm_layout(raqm.get())) return {};

  std::size_t count = 0;
  const raqm_glyph_t* shaped = raqm_get_glyphs(raqm.get(), &count);
  std::vector<Glyph> glyphs;
  for (std::size_t i = 0; i < count; ++i) {
    const raqm_glyph_t& g = shaped[i];
    // The text went in as UTF-32, so the cluster counts characters and can index the line
    // directly.
    glyphs.push_back({g.ftface, g.index, static_cast<int>(g.cluster),
                      Vec2(g.x_offset, g.y_offset) / kShapingUnit, g.x_advance / kShapingUnit});
  }
  return glyphs;
}

}  // namespace engine::ui::fonts
