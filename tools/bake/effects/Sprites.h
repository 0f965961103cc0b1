#pragma once

#include "bake/kit/Image.h"
#include "bake/kit/Noise.h"
#include "bake/kit/Recipe.h"

namespace bake::effects {

/// Gives the colour at a point of the square from (-1, -1), top left, to (1, 1).
using Shader = std::function<Color(Vec2 p)>;

/// The recipe for "Effects/" + name. The picture's border is faded out, so no quad ever shows.
Recipe Sprite(const std::string& name, int width, int height, const Shader& shader,
              const char* where = __builtin_FILE());

/// From nothing through red and yellow to white, as `heat` goes from 0 to 1.
Color Flame(float heat);

/// Noise in about [-1, 1] that depends only on the direction from the centre.
inline float Spokes(Vec2 p, float frequency, int seed = 0) {
  return Noise(Normalized(p) * frequency + 7.3f, seed);
}

/// How much of the point is covered by specks, thrown out between those distances from the centre.
float Specks(Vec2 p, int count, float from, float to, float radius, int seed = 0);

}  // namespace bake::effects
