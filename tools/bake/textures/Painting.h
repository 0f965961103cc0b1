#pragma once

#include "bake/kit/Kit.h"

// What the texture recipes share.
namespace bake {

inline constexpr int kTextureSize = 512;

/// A point of a surface: its colour, and its height in pixels.
struct Relief {
  Color color;
  float height = 0.0f;
};

/// A tiling picture of a surface lit softly from above.
Image Embossed(const std::function<Relief(Vec2 uv)>& surface, int size = kTextureSize);

/// Where a point lies in courses of bricks, boards or bags.
struct Brick {
  Vec2 inside;  ///< From 0 to 1 across the brick.
  float edge;   ///< Distance to the nearest joint, in brick heights.
  float id;
};
Brick Courses(Vec2 uv, int across, int down, float stagger = 0.5f);

/// Speckle from one pixel to the next, in [-1, 1].
float Grit(Vec2 uv, int seed = 0);
Color Grey(float level);
Vec2 Heading(float degrees);
Vec2 AnyPixel(RandomStream& random, const Image& image);

/// A pointed leaf with a lit and a shaded half.
void DrawLeaf(Image& image, Vec2 stalk, Vec2 tip, float halfWidth, Color color);
/// Copies a square picture into a grid four wide.
void PasteInAtlas(Image& atlas, int index, const Image& picture);

}  // namespace bake
