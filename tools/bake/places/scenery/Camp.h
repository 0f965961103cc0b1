#pragma once

#include "bake/props/Props.h"

// What people have built. Fronts face +z; walls and fences lie along x.
namespace bake {

/// A shut hut on low stilts with a thatched roof; `size` is its floor.
Piece Hut(Vec2 size, const Finish& walls);
/// A tin roof on posts, to walk under.
Piece Shelter(Vec2 size, Color roof);
/// A shut shed with a ridged tin roof.
Piece Shed(Vec3 size, Color color);
Piece Tent(Vec2 size, const Finish& cloth, Color color = {});
Piece CamouflageNet(Vec2 size);
/// Its deck is `kTowerDeck` up, and has a marker of that name.
Piece Watchtower(const std::string& marker);
inline constexpr float kTowerDeck = 4.4f;
Piece Cage();
Piece RadioMast();
/// Steps that climb along +z from the origin; they are walked on as a ramp.
Piece Stairs(Vec3 size, const Finish& finish);

Piece Palisade(float length);
Piece RailFence(float length);
Piece WireFence(float length);
/// Two posts and a lintel over a way `width` wide.
Piece Gateway(float width);

Piece Campfire();
Piece Torch();
/// A bulb under a shade, hung from the origin.
Piece HangingLamp();
Piece LampPost();
/// Shines forward and down.
Piece Floodlight(float height = 5.5f);

/// Heaps to hide behind.
Piece CrateStack(int seed);
Piece DrumStack(int seed);
/// Three sandbag walls, open at the back.
Piece Nest();
Piece MapTable();
Piece Signpost(Sign sign, float height = 1.7f);

/// A squared timber from the ground up to `top`, sunk far enough for a slope.
Mesh Post(Vec3 top, float width);
/// Two slopes over a rectangle, with the ridge along x.
Mesh PitchedRoof(Vec2 size, float eaves, float ridge, float thickness);

}  // namespace bake
