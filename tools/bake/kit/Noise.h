#pragma once

#include "bake/kit/Common.h"

namespace bake {

/// A repeatable value in [0, 1) for each point of a grid.
float Hash(int x, int y = 0, int seed = 0);

/// Smooth noise in about [-1, 1], with features one unit wide.
float Noise(Vec2 point, int seed = 0);
float Noise(Vec3 point, int seed = 0);
/// Layers of noise, each twice as fine and half as strong.
float Fractal(Vec2 point, int octaves, int seed = 0);
float Fractal(Vec3 point, int octaves, int seed = 0);

/// Fractal noise that repeats over the unit square, with that many features across and down.
float TileNoise(Vec2 uv, int across, int down, int octaves = 1, int seed = 0);

/// Where a point lies in a pattern of irregular cells. Distances are in cell widths.
struct Cell {
  float centre;  ///< Distance to the cell's seed point.
  float edge;    ///< 0 on the border between two cells.
  float id;      ///< In [0, 1), the same all over the cell.
  Vec2 offset;   ///< From the seed point.
};
/// Cells that repeat over the unit square.
Cell TileCells(Vec2 uv, int across, int down, int seed = 0);

}  // namespace bake
