#pragma once

#include <string_view>
#include <vector>

#include "engine/math/Geometry.h"
#include "engine/render/Texture.h"
#include "engine/ui/text/TextStyle.h"

struct FT_FaceRec_;

/// Shaping with Raqm, and glyph pictures from FreeType. Fonts are opened when first needed.
namespace engine::ui::fonts {

using Face = FT_FaceRec_*;

/// Lengths are in font sizes.
struct Glyph {
  Face face;
  unsigned index;
  int character;  ///< The first of those that it stands for.
  Vec2 offset;
  float advance;
};

/// Whether the first letter is of a right-to-left script.
bool RunsRightToLeft(std::u32string_view text);
/// One line's glyphs from left to right. `japanese` picks those forms of the shared ideographs.
std::vector<Glyph> Shape(std::u32string_view line, Font font, bool rightToLeft, bool japanese);

struct GlyphPicture {
  Texture page;
  Rect part;  ///< Of the page, with y up.
  Rect area;  ///< In pixels from the glyph's origin.
};

/// Positions between two pixels for which small glyphs get a picture each.
inline constexpr int kSubpixelSteps = 3;
const GlyphPicture& Picture(const Glyph& glyph, int pixelSize, int subpixel);
/// Starts the pages afresh once there are many. Not while pictures are in use.
void TrimPictures();

}  // namespace engine::ui::fonts
