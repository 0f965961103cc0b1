#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"

// People and weapons are "figures": jointed models built from solids, in centimetres, then
// unwrapped and painted texel by texel into one texture each.
namespace bake::figure {

using namespace engine;
using engine::Lerp;

enum class Pattern { Plain, Cloth, Camo, Digital, Tiger, Wood, Stipple, Check, Splinter, Marble };

/// What a surface is made of.
struct Finish {
  Color color;
  Pattern pattern = Pattern::Plain;
  Color second;  ///< The pattern's other colours.
  Color third;
  float gloss = 0.0f;      ///< Strength of the painted highlights and of the wear on edges.
  float scale = 1.0f;      ///< Size of the pattern.
  bool takesSkin = false;  ///< A weapon's skin replaces this finish.
};

/// From where a mark is projected. Marks from the side and the top go right through the solid.
enum class View { Side, Top, Front, Back };

/// A rounded rectangle of paint. Seen from the side its axes are (z, y), from the top (z, x), from
/// the front and the back (x, y).
struct Mark {
  View view;
  Vec2 center;
  Vec2 size;
  Color color;
  float rounding = 0.0f;
  int count = 1;
  Vec2 step;           ///< Between repeats.
  float tilt = 0.0f;   ///< Degrees.
  float depth = 0.0f;  ///< Shades the rim: positive is sunk, negative raised.
  float blur = 0.04f;
};

/// A closed or open piece of surface with one finish.
struct Solid {
  struct Point {
    Vec3 position;
    int bone = -1;  ///< Negative in a rigid solid.
    int nextBone = -1;
    float blend = 0.0f;  ///< The weight of `nextBone`.
  };
  struct Polygon {
    std::vector<int> points;
    bool bevel = false;
    bool cap = false;
  };
  struct Joint {
    float height;
    int bone;
  };

  Solid& Move(Vec3 offset);
  Solid& Turn(Quat rotation, Vec3 pivot = kZero);
  Solid& Pitch(float degrees, Vec3 pivot) { return Turn(Euler(degrees, 0.0f, 0.0f), pivot); }
  Solid& Stretch(Vec3 factors);
  /// Drops the end caps, where they cannot be seen.
  Solid& Open();
  /// Smooth shading over every edge.
  Solid& Soft();
  Solid& Bind(int bone);
  /// Blends between bones by height; the joints come in rising order.
  Solid& Bind(const std::vector<Joint>& joints);
  /// Marks stay where they are when the solid moves.
  Solid& Paint(const Mark& mark);
  Solid& Detail(float texelDensity);

  std::vector<Point> points;
  std::vector<Polygon> polygons;
  std::vector<Mark> marks;
  Finish finish;
  int node = 0;
  int shadeGroup = 0;  ///< Only solids of one group shade each other.
  float density = 1.0f;
  float creaseAngle = 52.0f;
};

/// A level slice of a body: a rounded rectangle about (x, y, z).
struct Slice {
  float y = 0.0f;
  float halfWidth = 0.0f;
  float halfDepth = 0.0f;
  float z = 0.0f;
  float x = 0.0f;
};

/// A point of a tube's path.
struct Knot {
  Vec3 position;
  float radius;
};

/// A side outline of (z, y) points, given thickness along x.
Solid Slab(const std::vector<Vec2>& outline, float width, float bevel = 0.0f);
Solid Box(Vec3 center, Vec3 size, float bevel = 0.0f);
/// A profile of (z, radius) points turned about the line along z at `height`.
Solid Lathe(const std::vector<Vec2>& profile, float height, int sides = 10);
Solid Rod(float fromZ, float toZ, float radius, float height, int sides = 10);
/// A pipe along z that can be looked through.
Solid Hoop(float fromZ, float toZ, float inner, float outer, float height, int sides = 12);
Solid Tube(const std::vector<Knot>& path, int sides = 6);
/// A `squareness` of 0 gives ellipses, and 1 rectangles.
Solid Stack(const std::vector<Slice>& slices, int sides, float squareness = 0.0f);
Solid Ball(Vec3 center, Vec3 radii, int sides = 8);

}  // namespace bake::figure
