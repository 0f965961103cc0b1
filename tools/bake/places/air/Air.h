#pragma once

#include <string_view>

#include "bake/kit/Common.h"

namespace bake {

/// A time of day and its weather. It lights the bake, and the game lights people to match.
struct Air {
  Vec3 ToSun() const { return Euler(-sunHeight, sunYaw, 0.0f) * kForward; }

  std::string_view sky;  ///< A panorama whose sun and horizon agree with the rest; may be empty.
  float sunYaw;          ///< Where the sun or the moon stands, in degrees.
  float sunHeight;
  Color sun;
  Color skyLight;     ///< The ambient light on what faces up,
  Color groundLight;  ///< and on what faces down.
  Color fog;
  float fogStart;
  float fogEnd;  ///< Scenery beyond is not drawn.
  bool lampsOn = false;
};

namespace air {

inline constexpr Air kDay{"Skies/Day",
                          238.0f,
                          44.0f,
                          {0.8f, 0.64f, 0.38f},
                          {0.6f, 0.68f, 0.8f},
                          {0.54f, 0.54f, 0.44f},
                          Color::Hex(0xB4CCBC),
                          30.0f,
                          110.0f};
inline constexpr Air kDesert{"Skies/Desert",
                             130.0f,
                             40.0f,
                             {0.86f, 0.7f, 0.46f},
                             {0.56f, 0.6f, 0.74f},
                             {0.6f, 0.5f, 0.42f},
                             Color::Hex(0xE4D2B0),
                             30.0f,
                             190.0f};
inline constexpr Air kHaze{"Skies/Haze",
                           160.0f,
                           48.0f,
                           {0.76f, 0.66f, 0.48f},
                           {0.6f, 0.65f, 0.76f},
                           {0.48f, 0.45f, 0.42f},
                           Color::Hex(0xC3CCD4),
                           20.0f,
                           150.0f};
/// Only its sky is baked: the mountain path is tinted to match while the game runs.
inline constexpr Air kSunset{"Skies/Sunset",
                             170.0f,
                             17.0f,
                             {0.9f, 0.58f, 0.3f},
                             {0.62f, 0.52f, 0.6f},
                             {0.48f, 0.38f, 0.36f},
                             Color::Hex(0xDCA684),
                             20.0f,
                             150.0f};
inline constexpr Air kMist{"Skies/Mist",
                           205.0f,
                           36.0f,
                           {0.62f, 0.56f, 0.42f},
                           {0.6f, 0.72f, 0.74f},
                           {0.42f, 0.48f, 0.48f},
                           Color::Bytes(100, 140, 135),
                           30.0f,
                           170.0f};
inline constexpr Air kNight{"Skies/Night",
                            112.0f,
                            36.0f,
                            {0.34f, 0.42f, 0.66f},
                            {0.27f, 0.35f, 0.64f},
                            {0.17f, 0.21f, 0.36f},
                            Color::Hex(0x1A2C46),
                            18.0f,
                            110.0f,
                            true};
inline constexpr Air kStorm{"Skies/Storm",
                            300.0f,
                            50.0f,
                            {0.14f, 0.17f, 0.24f},
                            {0.3f, 0.35f, 0.47f},
                            {0.2f, 0.2f, 0.25f},
                            Color::Hex(0x1E2832),
                            15.0f,
                            130.0f,
                            true};
inline constexpr Air kUnderground{"",
                                  0.0f,
                                  90.0f,
                                  colors::kBlack,
                                  {0.3f, 0.29f, 0.33f},
                                  {0.24f, 0.21f, 0.2f},
                                  Color::Hex(0x0E0C0C),
                                  12.0f,
                                  70.0f,
                                  true};

}  // namespace air
}  // namespace bake
