#pragma once

#include "bake/story/Pen.h"

// The backdrops of the story's pictures. All places are pixels from the top left. Every screen
// shows x from 300 to 1380 and y from 100 to 600; the rest is for wider or taller ones.
namespace bake::story {

inline constexpr int kWidth = 1680;
inline constexpr int kHeight = 700;

/// The layers of one picture, from back to front.
class Picture {
 public:
  explicit Picture(std::string name) : name_(std::move(name)) {}

  /// Saves the layer before it, as "Story/<picture>/<layer>", and gives a clear one.
  Image& NextLayer(std::string name);
  /// Saves the last layer.
  void Finish() { NextLayer(""); }
  /// The same, and all the layers in one as "Story/Stills/<picture>".
  void FinishWithStill();

 private:
  std::string name_;
  std::string layerName_;
  Image layer_{kWidth, kHeight};
  Image still_{kWidth, kHeight};
};

struct Sky {
  Color zenith;
  Color middle;
  Color horizon;
  Color cloud;
  Color light;  ///< Of the sun or the moon.
  Vec2 sun;
  float sunRadius = 46.0f;
  int stars = 0;
  int seed = 0;

  void Paint(Image& image) const;
};

/// A line of hills, which sink into mist below their crest.
struct Ridge {
  float level = 0.0f;
  float relief = 0.0f;  ///< How far the crest strays from its level.
  float wavelength = 1.0f;
  int seed = 0;
  float roughness = 0.0f;  ///< 0 is rolling meadow, 1 jagged rock.
  float slope = 0.0f;      ///< Downwards to the right.

  Vec2 At(float x) const;
  void Paint(Image& image, Color crest, Color mist, float depth = 160.0f) const;
  /// Calls `draw` at about every `spacing` pixels, with a pen of about that scale on the crest.
  void Scatter(Image& image, float from, float to, float spacing, float scale, Color color,
               const std::function<void(const Pen&)>& draw) const;
  /// Tall grass all along the crest, with flowers unless `petals` is clear.
  void Grass(Image& image, float height, Color color, Color petals = colors::kClear) const;
};

/// A column of smoke that widens and leans as it rises.
void Smoke(Image& image, Vec2 foot, float height, float lean, Color low, Color high);
/// A searchlight's cone.
void Beam(Image& image, Vec2 lamp, Vec2 target, float spread, Color color);
/// Fills the picture below `level` with water that mirrors what is above.
void Water(Image& image, int level, Color shallow, Color deep, float sunX, Color glitter);
void Birds(Image& image, Vec2 centre, int count, Color color);

}  // namespace bake::story
