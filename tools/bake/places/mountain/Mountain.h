#pragma once

#include "bake/places/builder/Place.h"

// The mountain path climbs a gorge from a gate in the south-west, past a road block, a meadow, a
// rock arch and a camp, over a bridge and through the narrows to the yard at the tunnel's mouth.
namespace bake::mountain {

inline constexpr Vec2 kMeadow{-60, -36};
inline constexpr Vec2 kShelf{-73, -35};
inline constexpr Vec2 kCamp{11, -27};
inline constexpr Vec2 kBridge{40, 4};
inline constexpr float kBridgeYaw = 45.0f;
inline constexpr float kBridgeLevel = 8.0f;
inline constexpr float kStreamLevel = 0.2f;
inline constexpr Vec2 kYard{80, 79};
inline constexpr float kYardLevel = 14.0f;
inline constexpr Vec2 kTerrace{64, 84};

inline constexpr Color kStone = Color::Hex(0xC4B8A6);
inline constexpr Color kLichen = Color::Hex(0x9CA478);

/// A point so many metres up the road from the middle of the bridge, and so many to its left.
inline Vec2 ByBridge(float ahead, float left) {
  return kBridge + OnMap(Euler(0.0f, kBridgeYaw, 0.0f) * Vec3(-left, 0.0f, ahead));
}

/// The road's (x, y, z) points, from the bottom up.
const std::vector<Vec3>& RoadPoints();
/// The foot of the gorge's walls, clockwise and closed.
const Path& Outline();
/// The gorge without the ravine's arms and the road behind the gate.
Path PlayBounds();
float LieOfTheLand(Vec2 point);
/// The bedded rock walls all along the outline; put it at kZero.
Piece GorgeWalls();
/// A natural arch that spans `span` metres along x.
Piece RockArch(float span, float height);
/// Falls from `height` to the origin, leaning back along -z.
Piece Waterfall(float height);

void BuildRoadBlock(Place& place);
void BuildMeadow(Place& place);
void BuildCamp(Place& place);
void BuildCrossing(Place& place);
void BuildYard(Place& place);
/// Each piece has a marker "Cover<n>" at its centre, which faces across it.
void PutCover(Place& place);

}  // namespace bake::mountain
