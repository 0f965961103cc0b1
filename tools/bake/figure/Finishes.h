/*
 * Gives the solids their materials: small constexpr builders fill in a `Finish`, and the constants
 * below are ready-made ones, with two mark colours for dark details.
 */
#pragma once

#include "bake/figure/Solid.h"

namespace bake::figure {

constexpr Finish Plain(std::uint32_t rgb, float gloss = 0.0f) {
  return {.color = Color::Hex(rgb), .gloss = gloss};
}
constexpr Finish Cloth(std::uint32_t rgb) { return {Color::Hex(rgb), Pattern::Cloth}; }
// Blotched patterns and marble read `third`; the others ignore it, which is why wood and stipple
// pass 0.
constexpr Finish Patterned(Pattern pattern, std::uint32_t first, std::uint32_t second,
                           std::uint32_t third, float scale = 1.0f, float gloss = 0.0f) {
  return {Color::Hex(first), pattern, Color::Hex(second), Color::Hex(third), gloss, scale};
}
/// The same finish, as a part that a weapon's skin covers.
constexpr Finish Trim(Finish finish) {
  // The finish came by value, so the shared constant stays untouched.
  finish.takesSkin = true;
  return finish;
}

inline constexpr Finish kSteel = Plain(0x464C55, 1.0f);
inline constexpr Finish kBlackSteel = Plain(0x31353B, 0.8f);
inline constexpr Finish kBrightSteel = Plain(0x8E959C, 1.0f);
inline constexpr Finish kBrass = Plain(0xC99A3A, 1.0f);
inline constexpr Finish kPolymer = Plain(0x383A3F, 0.4f);
inline constexpr Finish kRubber = Patterned(Pattern::Stipple, 0x2E2F32, 0x18191B, 0, 1.0f, 0.2f);
inline constexpr Finish kOlivePaint = Plain(0x56603A, 0.5f);
inline constexpr Finish kRedWood = Patterned(Pattern::Wood, 0x9A5226, 0x5E2C14, 0, 1.0f, 0.45f);
inline constexpr Finish kWalnut = Patterned(Pattern::Wood, 0x7C5230, 0x462A18, 0, 1.0f, 0.45f);

/// Openings and seams.
inline constexpr Color kHole = Color::Hex(0x0C0D0F, 0.92f);
// As a mark's colour, this leaves 62% of the paint beneath showing through.
inline constexpr Color kSeam = Color::Hex(0x000000, 0.38f);

}  // namespace bake::figure
