/*
 * Renders glyphs on first use and packs their pictures into shared textures. Picture looks one up
 * by face, index, pixel size and subpixel step; on a miss it renders the glyph, and Pages::Add
 * copies it to the next free spot. All of this lives in one static Pages, which TrimPictures
 * replaces as a whole, ending the references that Picture has returned.
 */
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <map>
#include <tuple>
#include <utility>

#include "engine/ui/text/Fonts.h"

namespace engine::ui::fonts {
namespace {

constexpr int kPageSide = 1024;
// Not a hard limit: further pages are still made, until TrimPictures runs.
constexpr int kMostPages = 6;
/// Clear pixels around each glyph, so that filtering never reaches a neighbour.
constexpr int kGutter = 1;

/// Glyph pictures, packed in rows on as many pages as they need.
struct Pages {
  std::map<std::tuple<Face, unsigned, int, int>, GlyphPicture> pictures;
  Texture current;
  int count = 0;
  int x = 0;
  int y = 0;
  int rowHeight = 0;

  void MakeRoom(int width, int height) {
    // At x = 1000 a glyph 40 wide would end at 1040, past 1024, so it opens a new row below the
    // tallest glyph of this one.
    if (x + width > kPageSide) {
      x = 0;
      y += std::exchange(rowHeight, 0);
    }
    if (!current || y + height > kPageSide) {
      current = Texture::Alpha(kPageSide, kPageSide);
      ++count;
      x = y = rowHeight = 0;
    }
    rowHeight = std::max(rowHeight, height);
  }

  GlyphPicture Add(const FT_GlyphSlotRec& slot) {
    const FT_Bitmap& bitmap = slot.bitmap;
    const int width = static_cast<int>(bitmap.width) + 2 * kGutter;
    const int height = static_cast<int>(bitmap.rows) + 2 * kGutter;
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * height);
    // A bitmap stored bottom-up has a negative pitch.
    for (std::ptrdiff_t row = 0; row < static_cast<std::ptrdiff_t>(bitmap.rows); ++row) {
      std::copy_n(bitmap.buffer + row * bitmap.pitch, bitmap.width,
                  pixels.begin() + (row + kGutter) * width + kGutter);
    }
    MakeRoom(width, height);
    current.Write(x, y, width, height, pixels);

    const Vec2 size(width, height);
    // Rows are filled from the top, but the part has y up: a picture 20 high at y = 0 has its
    // lower edge at 1024 - 0 - 20 = 1004.
    const Vec2 corner(std::exchange(x, x + width), kPageSide - y - height);
    return {current,
            {corner / float{kPageSide}, size / float{kPageSide}},
            {Vec2(slot.bitmap_left - kGutter, slot.bitmap_top + kGutter - height), size}};
  }
};

Pages& ThePages() {
  static Pages pages;
  return pages;
}

}  // namespace

const GlyphPicture& Picture(const Glyph& glyph, int pixelSize, int subpixel) {
  Pages& pages = ThePages();
  // The empty entry is stored before rendering. A glyph that fails or has no pixels, such as a
  // space, keeps it and is not tried again.
  const auto [entry, added] =
      pages.pictures.try_emplace({glyph.face, glyph.index, pixelSize, subpixel});
  if (!added) return entry->second;

  // Light hinting sharpens letters without changing their widths, but it bends icons.
  const bool letters = FT_Get_Char_Index(glyph.face, ',') != 0;
  // Shape leaves the shared face at its own size, so the size must be set before the glyph is
  // loaded.
  FT_Set_Pixel_Sizes(glyph.face, 0, pixelSize);
  const FT_Int32 flags = FT_LOAD_NO_BITMAP | (letters ? FT_LOAD_TARGET_LIGHT : FT_LOAD_NO_HINTING);
  if (FT_Load_Glyph(glyph.face, glyph.index, flags) != 0) return entry->second;
  FT_GlyphSlot slot = glyph.face->glyph;
  // Outlines are in 64ths of a pixel: step 1 of 3 moves the glyph by 21, about a third of a pixel.
  // It must happen before rendering.
  FT_Outline_Translate(&slot->outline, subpixel * 64 / kSubpixelSteps, 0);
  if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) == 0 && slot->bitmap.width > 0) {
    entry->second = pages.Add(*slot);
  }
  return entry->second;
}

void TrimPictures() {
  if (ThePages().count > kMostPages) ThePages() = {};
}

}  // namespace engine::ui::fonts
