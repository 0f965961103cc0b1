/*
 * Makes flat shapes as functions that return a signed distance, and combines them by wrapping one
 * function in another. Each wrapper holds copies of its operands, so the originals need not
 * outlive it. Moving, turning and scaling apply the inverse change to the point asked about, not
 * to the shape. `Polygon`, `Star` and `Lettering` all end in `Outlined`, which measures against
 * closed contours. A distance must not exceed the real one outside a shape, because
 * `Painter::Fill` skips pixels by it.
 */
#include "bake/paint/Figure.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <stdexcept>

namespace bake::paint {
namespace {

constexpr const char* kFont = "/usr/share/fonts/truetype/roboto/unhinted/RobotoCondensed-Bold.ttf";
constexpr float kCapitalHeight = 1456.0f;  ///< In the font's own units.

using Contour = std::vector<Vec2>;

float SqrDistanceToSegment(Vec2 p, Vec2 a, Vec2 b) {
  // A segment of no length would divide by zero. `along` can fall outside 0 to 1 here, so staying
  // on the segment rests on `Lerp`.
  const float along = a == b ? 0.0f : Dot(p - a, b - a) / SqrLength(b - a);
  return SqrLength(p - Lerp(a, b, along));
}

/// By the even-odd rule, so that a contour inside another is a hole.
Figure Outlined(std::vector<Contour> contours) {
  return {[contours = std::move(contours)](Vec2 p) {
    float nearest = kInfinity;
    bool inside = false;
    for (const Contour& contour : contours) {
      // Starting from the last point closes the contour, which must not be empty.
      Vec2 a = contour.back();
      for (const Vec2& b : contour) {
        nearest = std::min(nearest, SqrDistanceToSegment(p, a, b));
        // Counting an end only when strictly below the point makes a shared corner count once. It
        // also leaves out level edges, which would divide by zero in the next line.
        const bool crosses = (a.y > p.y) != (b.y > p.y);
        inside ^= crosses && p.x < a.x + (p.y - a.y) / (b.y - a.y) * (b.x - a.x);
        a = b;
      }
    }
    return inside ? -std::sqrt(nearest) : std::sqrt(nearest);
  }};
}

/// In font units, with y down.
std::vector<Contour> ContoursOf(FT_Outline& outline) {
  using Contours = std::vector<Contour>;
  // Static, so that the callbacks can use it without a capture; FreeType takes plain function
  // pointers and hands the contours back through `user`.
  static constexpr auto kPoint = [](const FT_Vector* v) { return Vec2(v->x, -v->y); };
  FT_Outline_Funcs steps{};
  steps.move_to = [](const FT_Vector* to, void* user) {
    static_cast<Contours*>(user)->push_back({kPoint(to)});
    return 0;
  };
  steps.line_to = [](const FT_Vector* to, void* user) {
    static_cast<Contours*>(user)->back().push_back(kPoint(to));
    return 0;
  };
  steps.conic_to = [](const FT_Vector* control, const FT_Vector* to, void* user) {
    Contour& contour = static_cast<Contours*>(user)->back();
    // `Curve` returns its start as well, so that point appears twice in a row, which
    // `SqrDistanceToSegment` allows for. TrueType outlines have no cubic curves, so no step is set
    // for them.
    for (const Vec2& p : Curve(contour.back(), kPoint(control), kPoint(to))) contour.push_back(p);
    return 0;
  };
  Contours contours;
  FT_Outline_Decompose(&outline, &steps, &contours);
  return contours;
}

}  // namespace

Figure Figure::Moved(Vec2 offset) const {
  return {[d = distance, offset](Vec2 p) { return d(p - offset); }};
}

Figure Figure::Turned(float degrees, Vec2 about) const {
  return {[d = distance, about, s = Sin(degrees), c = Cos(degrees)](Vec2 p) {
    p -= about;
    // Turns the point back, anticlockwise. For 90 degrees, a point at (1, 0) from the centre looks
    // up (0, -1), so the top of the figure appears on the right.
    return d(about + Vec2{c * p.x + s * p.y, c * p.y - s * p.x});
  }};
}

Figure Figure::Scaled(float factor, Vec2 about) const {
  // The result is multiplied by the factor again to stay a distance in the outer units. The factor
  // must be positive.
  return {[=, d = distance](Vec2 p) { return d(about + (p - about) / factor) * factor; }};
}

Figure Figure::Grown(float amount) const {
  return {[d = distance, amount](Vec2 p) { return d(p) - amount; }};
}

Figure Figure::Rim(float width) const {
  // For a width of 4, distances of 0 and -4 both become 0 and -2 becomes -2, so the band lies
  // between the edge and 4 units inside it.
  return {[d = distance, half = width * 0.5f](Vec2 p) { return std::abs(d(p) + half) - half; }};
}

Figure Figure::Mirrored(float x) const {
  return {[d = distance, x](Vec2 p) { return std::min(d(p), d({2.0f * x - p.x, p.y})); }};
}

Figure Figure::Around(int count, Vec2 about) const {
  Figure all = *this;
  for (int i = 1; i < count; ++i) all = all | Turned(360.0f * i / count, about);
  return all;
}

Figure operator|(const Figure& a, const Figure& b) {
  return {[=](Vec2 p) { return std::min(a.distance(p), b.distance(p)); }};
}

Figure operator&(const Figure& a, const Figure& b) {
  return {[=](Vec2 p) { return std::max(a.distance(p), b.distance(p)); }};
}

Figure operator-(const Figure& a, const Figure& b) {
  // Negating a distance swaps inside and outside, so this is the overlap of `a` with all that is
  // not `b`.
  return {[=](Vec2 p) { return std::max(a.distance(p), -b.distance(p)); }};
}

Figure Circle(Vec2 center, float radius) {
  return {[=](Vec2 p) { return Distance(p, center) - radius; }};
}

Figure Rectangle(Vec2 min, Vec2 max, float cornerRadius) {
  return {[=](Vec2 p) {
    // Measures against a box shrunk by the radius, then grows the result back, which rounds the
    // corners. For (0, 0) to (10, 10) with radius 2, the point (5, 5) gives -3 on both axes and -5
    // in the end.
    const float x = std::max(min.x - p.x, p.x - max.x) + cornerRadius;
    const float y = std::max(min.y - p.y, p.y - max.y) + cornerRadius;
    const float outside = Length(Vec2{std::max(x, 0.0f), std::max(y, 0.0f)});
    return outside + std::min(std::max(x, y), 0.0f) - cornerRadius;
  }};
}

Figure Polygon(std::vector<Vec2> corners) { return Outlined({std::move(corners)}); }

Figure Polyline(const std::vector<Vec2>& points, float width) {
  return {[=](Vec2 p) {
    float nearest = kInfinity;
    for (std::size_t i = 1; i < points.size(); ++i) {
      nearest = std::min(nearest, SqrDistanceToSegment(p, points[i - 1], points[i]));
    }
    return std::sqrt(nearest) - width * 0.5f;
  }};
}

Figure Wedge(Vec2 tip, float fromDegrees, float toDegrees) {
  const Vec2 before = Polar({}, 1.0f, fromDegrees - 90.0f);
  const Vec2 after = Polar({}, 1.0f, toDegrees + 90.0f);
  // Each direction points out of the wedge, square to one of its sides. From 0 to 90 degrees they
  // are left and down, which leaves the upper right quarter. An overlap of two half planes cannot
  // span more than half a turn.
  return {[=](Vec2 p) { return std::max(Dot(p - tip, before), Dot(p - tip, after)); }};
}

Figure Star(Vec2 center, int points, float outerRadius, float innerRadius) {
  std::vector<Vec2> corners;
  corners.reserve(static_cast<std::size_t>(points) * 2);
  for (int i = 0; i < 2 * points; ++i) {
    corners.push_back(Polar(center, i % 2 == 0 ? outerRadius : innerRadius, 180.0f * i / points));
  }
  return Polygon(std::move(corners));
}

Figure Lettering(std::string_view text, Vec2 middle, float height, float spacing) {
  FT_Library library = nullptr;
  FT_Face face = nullptr;
  if (FT_Init_FreeType(&library) != 0 || FT_New_Face(library, kFont, 0, &face) != 0) {
    throw std::runtime_error(std::string("cannot read the font ") + kFont);
  }
  const float scale = height / kCapitalHeight;
  // Infinitely far everywhere, so it adds nothing to a union, and an empty text or a space draws
  // nothing.
  Figure word{[](Vec2) { return kInfinity; }};
  float pen = 0.0f;
  for (const char letter : text) {
    FT_Load_Char(face, letter, FT_LOAD_NO_SCALE);
    // The points are copied out here because the face reuses its one glyph slot for the next
    // letter. Unscaled loading keeps them in font units, so a height of 72.8 gives a scale of
    // 0.05.
    const Figure shape = Outlined(ContoursOf(face->glyph->outline)).Scaled(scale, {});
    const float advance = face->glyph->advance.x * scale;
    // Far from a letter its box will do, which saves most of the work.
    const Figure box = Rectangle({0.0f, -height}, {advance, 0.0f});
    const Figure quick{[=](Vec2 p) {
      const float rough = box.distance(p);
      return rough > 0.3f * height ? rough : shape.distance(p);
    }};
    word = word | quick.Moved({pen, 0.0f});
    pen += advance + spacing;
  }
  // This also releases the face, and the figures hold only copied points by now.
  FT_Done_FreeType(library);
  // The pen has one spacing too many at the end. Two letters of advance 10 with spacing 2 leave it
  // at 24, so the word is 22 wide and moves left by 11. Capitals stand above the baseline at 0,
  // hence half the height down.
  return word.Moved(middle + Vec2{spacing - pen, height} * 0.5f);
}

Vec2 Polar(Vec2 center, float radius, float degrees) {
  return center + Vec2{Sin(degrees), -Cos(degrees)} * radius;
}

std::vector<Vec2> Curve(Vec2 from, Vec2 control, Vec2 to) {
  constexpr int kSteps = 8;
  std::vector<Vec2> points;
  for (int i = 0; i <= kSteps; ++i) {
    const float t = static_cast<float>(i) / kSteps;
    points.push_back(Lerp(Lerp(from, control, t), Lerp(control, to, t), t));
  }
  return points;
}

}  // namespace bake::paint
