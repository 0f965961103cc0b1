#pragma once

#include <string_view>

#include "bake/kit/Model.h"

namespace bake {

/// What a surface is made of: its texture, how that is laid on, and how it meets light and shots.
struct Finish {
  Material material() const;

  std::string_view texture;
  float tileSize = 0.0f;           ///< Metres to a repeat; at 0 the mesh keeps its own uv.
  std::string_view tag = "Stone";  ///< Chooses footsteps and impacts.
  float opacity = 1.0f;            ///< How much light it stops.
  bool cutout = false;             ///< Alpha-tested and two-sided.
  bool glows = false;              ///< Shows its own colour wherever the lamps are on.
  bool burns = false;              ///< A glow that is not there at all by day.

  /// The same, for a mesh that has its own uv.
  constexpr Finish Mapped() const { return Tiled(0.0f); }
  constexpr Finish Tiled(float size) const {
    Finish tiled = *this;
    tiled.tileSize = size;
    return tiled;
  }
};

namespace finish {

// These have colours of their own.
inline constexpr Finish kPlanks{"Textures/Planks", 2.0f, "Wood"};
inline constexpr Finish kCrate{"Textures/Crate", 0.0f, "Wood"};
inline constexpr Finish kBark{"Textures/Bark", 1.6f, "Wood"};
inline constexpr Finish kBamboo{"Textures/Bamboo", 2.0f, "Wood"};
inline constexpr Finish kThatch{"Textures/Thatch", 2.2f, "Wood"};
inline constexpr Finish kMudBrick{"Textures/MudBrick", 5.5f};
inline constexpr Finish kMasonry{"Textures/Masonry", 3.2f};
inline constexpr Finish kSandbags{"Textures/Sandbags", 2.0f, "Dirt"};
inline constexpr Finish kCamouflage{"Textures/Camouflage", 3.0f, "Dirt"};
inline constexpr Finish kRust{"Textures/Rust", 2.0f, "Metal"};
inline constexpr Finish kLeaves{"Textures/Leaves", 4.0f, "Wood", 0.55f};

// These are pale, to be tinted.
inline constexpr Finish kRock{"Textures/Rock", 5.0f};
inline constexpr Finish kConcrete{"Textures/Concrete", 4.0f};
inline constexpr Finish kSteel{"Textures/Steel", 1.5f, "Metal"};
inline constexpr Finish kCorrugated{"Textures/Corrugated", 2.6f, "Metal"};
inline constexpr Finish kCanvas{"Textures/Canvas", 2.0f, "Dirt"};

// These take a part of an atlas, or are seen through.
inline constexpr Finish kFoliage{"Textures/Foliage", 0.0f, "Wood", 0.3f, true};
inline constexpr Finish kSigns{"Textures/Signs", 0.0f, "Wood"};
inline constexpr Finish kChainLink{"Textures/ChainLink", 1.0f, "Metal", 0.15f, true};
inline constexpr Finish kGlow{"", 0.0f, "Glass", 0.0f, false, true};
inline constexpr Finish kFlame{"", 0.0f, "Wood", 0.0f, false, true, true};

}  // namespace finish

/// The pictures of `kFoliage`, four to a row. Each grows from the bottom of its square.
enum class Leaf { Fern, Palm, Banana, Grass, Spray, Vines, Pine, Flowers };
/// The pictures of `kSigns`, four to a row. The digits follow `One` in order, up to 5.
enum class Sign {
  Target,
  Hazard,
  Flame,
  Warning,
  Medical,
  Bullets,
  Grenade,
  Paper,
  Dials,
  Arrow,
  Map,
  One,
  Two,
  Three,
  Four,
  Five
};

/// Maps a mesh whose uv runs from 0 to 1 onto one picture.
Mesh Showing(Leaf leaf, Mesh mesh);
Mesh Showing(Sign sign, Mesh mesh);

namespace paint {
inline constexpr Color kOlive = Color::Hex(0x77804F);
inline constexpr Color kKhaki = Color::Hex(0xC2AE7E);
inline constexpr Color kRed = Color::Hex(0xD0452F);
inline constexpr Color kAmber = Color::Hex(0xF0B03A);
inline constexpr Color kGunmetal = Color::Hex(0x50565C);
inline constexpr Color kSoot = Color::Hex(0x2B2B2D);
inline constexpr Color kZinc = Color::Hex(0xB4BABC);
inline constexpr Color kBlue = Color::Hex(0x4A7690);
inline constexpr Color kDarkWood = Color::Hex(0xA89684);
}  // namespace paint

}  // namespace bake
