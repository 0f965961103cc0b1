/*
 * Collects triangles for as long as they share a texture and a clip, and hands them to the canvas
 * in one batch when either changes or at Finish. Aim sets the transform, tint and greying, which
 * are worked into the corners as they are added, so a new aim needs no flush. Large quads are
 * first cut down to the cells in which the picture shows anything.
 */
#include "engine/ui/graphics/Brush.h"

namespace engine::ui {
namespace {

/// In pixels: smaller quads gain too little to pay for the triangles that trimming adds.
constexpr float kLeastTrimmed = 128.0f * 128.0f;

/// Exactly `from` or `to` at either end.
Vec2 Between(Vec2 from, Vec2 to, float share) {
  if (share <= 0.0f) return from;
  if (share >= 1.0f) return to;
  return from + (to - from) * share;
}

}  // namespace

void Brush::Aim(const Affine& transform, Color tint, bool greyed) {
  transform_ = transform;
  tint_ = tint;
  greyed_ = greyed;
  // The comparison is exact: any turn or extra scale, however slight, ends the rounding to whole
  // pixels.
  crisp_ = onScreen_ && transform.x == Vec2{detail_, 0.0f} && transform.y == Vec2{0.0f, detail_};
}

void Brush::SetClip(std::optional<Rect> clip) {
  if (!onScreen_) return;
  // What is waiting belongs to the old clip, so it must go out first.
  Flush();
  target_.SetClip(std::move(clip));
}

float Brush::detail() const {
  if (crisp_ || !onScreen_) return detail_;
  const float scale = std::max(Length(transform_.y) / detail_, 0.25f);
  // Rounds to half powers of two, so that detail moves in steps of about 1.41: a scale of 1.1
  // counts as 1, and 1.3 as 1.41.
  return detail_ * std::exp2(std::round(std::log2(scale) * 2.0f) / 2.0f);
}

void Brush::Quad(const Texture& texture, Rect area, Rect part, Color color) {
  if (area.size.x <= 0.0f || area.size.y <= 0.0f) return;
  Use(texture);
  const Color shaded = Shaded(color);
  const auto at = [&](float x, float y) { return Placed(area.min + area.size * Vec2{x, y}); };
  const std::array<Vec2, 4> corners = {at(0, 0), at(1, 0), at(0, 1), at(1, 1)};
  // Shares of the whole along each side. Pieces that meet share their corners exactly.
  const auto piece = [&](float left, float right, float bottom, float top) {
    for (const Vec2& share : {Vec2{left, bottom}, Vec2{left, top}, Vec2{right, top},
                              Vec2{left, bottom}, Vec2{right, top}, Vec2{right, bottom}}) {
      const Vec2 position = Between(Between(corners[0], corners[1], share.x),
                                    Between(corners[2], corners[3], share.x), share.y);
      Add(position, part.min + part.size * share, shaded);
    }
  };
  const Texture::Coverage* coverage = texture.coverage();
  if (!coverage || !Trims(*coverage, part, corners)) {
    piece(0.0f, 1.0f, 0.0f, 1.0f);
    return;
  }

  // Shares of the whole at the cells' edges. Cells count from the picture's top.
  const auto share = [](int cell, int cells, int texels, float from, float size) {
    const float edge = static_cast<float>(Texture::Coverage::Start(cell, cells, texels)) / texels;
    return Clamp01((edge - from) / size);
  };
  const auto across = [&](int column) {
    return share(column, coverage->columns, coverage->width, part.min.x, part.size.x);
  };
  const auto up = [&](int row) {
    // Rows count downwards and shares upwards, hence the two flips. With the whole picture in use,
    // an edge a quarter of the way down gives 0.75.
    return 1.0f - share(row, coverage->rows, coverage->height, 1.0f - part.max().y, part.size.y);
  };
  // A piece for each run of cells in a row that show anything, which takes the same cells of the
  // rows below for as long as they all show too.
  std::array<std::uint16_t, Texture::Coverage::kMostCells> unclaimed = coverage->shown;
  for (int row = 0; row < coverage->rows; ++row) {
    for (int column = 0; column < coverage->columns; ++column) {
      if ((unclaimed[row] >> column & 1) == 0) continue;
      const int first = column;
      while (column + 1 < coverage->columns && (unclaimed[row] >> (column + 1) & 1) != 0) {
        ++column;
      }
      // One bit for each column of the run: columns 2 to 4 give 32 - 4 = 28, which is 11100 in
      // binary.
      const auto run = static_cast<std::uint16_t>((2 << column) - (1 << first));
      int end = row + 1;
      // A lower row joins only if it has the whole run. Its cells are then cleared, or they would
      // be drawn again, which shows in see-through colours.
      for (; end < coverage->rows && (unclaimed[end] & run) == run; ++end) unclaimed[end] &= ~run;
      const float left = across(first);
      const float right = across(column + 1);
      const float top = up(row);
      const float bottom = up(end);
      // Cells outside `part` are clamped to an empty span and drop out here.
      if (left < right && bottom < top) piece(left, right, bottom, top);
    }
  }
}

void Brush::Triangles(const Texture& texture, std::span<const Corner> corners, Color color) {
  Use(texture);
  const Color shaded = Shaded(color);
  for (const Corner& corner : corners) Add(Placed(corner.position), corner.uv, shaded);
}

void Brush::Use(const Texture& texture) {
  if (texture == texture_) return;
  // Flush draws with texture_, so it has to run before that is replaced.
  Flush();
  texture_ = texture;
}

Color Brush::Shaded(Color color) const {
  // The weights add up to 1, so white and greys keep their brightness. The tint comes afterwards
  // and can still colour the result.
  if (greyed_) color.r = color.g = color.b = 0.3f * color.r + 0.55f * color.g + 0.15f * color.b;
  color = color * tint_;
  return {Clamp01(color.r), Clamp01(color.g), Clamp01(color.b), Clamp01(color.a)};
}

Vec2 Brush::Placed(Vec2 position) const {
  position = transform_.Apply(position);
  // Halves go upwards on both sides of zero: 2.5 becomes 3, and -2.5 becomes -2.
  return crisp_ ? Vec2{std::floor(position.x + 0.5f), std::floor(position.y + 0.5f)} : position;
}

void Brush::Add(Vec2 position, Vec2 uv, Color color) {
  batch_.push_back({position, {uv.x, 1.0f - uv.y}, color});
}

bool Brush::Trims(const Texture::Coverage& coverage, Rect part,
                  const std::array<Vec2, 4>& corners) const {
  const Vec2 from = part.min;
  const Vec2 to = part.max();
  // The cells describe one copy of the picture, so a part that reaches beyond it, is mirrored or
  // is empty cannot be matched to them.
  if (!onScreen_ || from.x < 0.0f || from.y < 0.0f || to.x > 1.0f || to.y > 1.0f ||
      part.size.x <= 0.0f || part.size.y <= 0.0f) {
    return false;
  }
  // Lengths on the canvas, so they also hold for a turned quad. A whole picture 512 texels wide
  // must cover at least 256 pixels across to be trimmed.
  const float wide = Length(corners[1] - corners[0]);
  const float high = Length(corners[2] - corners[0]);
  // The cells allow for the picture's copies down to half size.
  return wide * high >= kLeastTrimmed && part.size.x * coverage.width <= 2.0f * wide &&
         part.size.y * coverage.height <= 2.0f * high;
}

void Brush::Flush() {
  if (!batch_.empty()) target_.Draw(texture_, batch_);
  batch_.clear();
}

}  // namespace engine::ui
