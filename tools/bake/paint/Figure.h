#pragma once

#include <string_view>

#include "bake/kit/Common.h"

/// Flat shapes as signed distances, negative inside. As in a picture, y runs down; angles count
/// clockwise from the top.
namespace bake::paint {

struct Figure {
  std::function<float(Vec2)> distance;

  Figure Moved(Vec2 offset) const;
  Figure Turned(float degrees, Vec2 about) const;
  Figure Scaled(float factor, Vec2 about) const;
  /// Thicker all round, with rounded corners; thinner for a negative amount.
  Figure Grown(float amount) const;
  /// A band along the inside of the edge.
  Figure Rim(float width) const;
  /// Itself and its reflection in the upright line at `x`.
  Figure Mirrored(float x) const;
  /// Copies spread evenly around a point.
  Figure Around(int count, Vec2 about) const;
};

Figure operator|(const Figure& a, const Figure& b);
Figure operator&(const Figure& a, const Figure& b);
Figure operator-(const Figure& a, const Figure& b);

Figure Circle(Vec2 center, float radius);
Figure Rectangle(Vec2 min, Vec2 max, float cornerRadius = 0.0f);
Figure Polygon(std::vector<Vec2> corners);
/// With round ends and joints.
Figure Polyline(const std::vector<Vec2>& points, float width);
/// The part of the plane between two angles, less than half a turn apart.
Figure Wedge(Vec2 tip, float fromDegrees, float toDegrees);
Figure Star(Vec2 center, int points, float outerRadius, float innerRadius);
/// Latin letters in the game's bold face, centred on `middle`, with capitals that high.
Figure Lettering(std::string_view text, Vec2 middle, float height, float spacing = 0.0f);

Vec2 Polar(Vec2 center, float radius, float degrees);
/// Points along a curve that is pulled towards `control`.
std::vector<Vec2> Curve(Vec2 from, Vec2 control, Vec2 to);

}  // namespace bake::paint
