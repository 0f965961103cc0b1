#pragma once

#include "engine/math/Color.h"
#include "engine/render/Texture.h"

namespace engine {

/// The air and the sky of a scene. Every scene starts from these defaults.
struct Environment {
  /// Linear, by distance from the camera.
  bool fog = false;
  Color fogColor = Color::Hex(0xC3CFD4);
  float fogStart = 30.0f;
  float fogEnd = 250.0f;

  /// A panorama: all the way round from left to right (z in the middle, x at three quarters), and
  /// from straight up to straight down. Without one the sky runs from `fogColor` up to `zenith`.
  Texture sky;
  Color skyTint;
  float skyYaw = 0.0f;
  Color zenith = Color::Hex(0x5B8FC9);

  /// The light that reaches lit surfaces from above and from below.
  Color ambientSky = Color::Hex(0x8794A8);
  Color ambientGround = Color::Hex(0x5C564E);

  void SetAmbient(Color color) {
    ambientSky = color;
    ambientGround = color.Scaled(0.65f);
  }
};

/// The current scene's.
Environment& environment();

}  // namespace engine
