#pragma once

#include "bake/places/builder/Place.h"

// The mine under the pass. An adit runs north from a cutting open to the sky, past the first store,
// to the hub; the cross gallery leads west to the old workings and east to the great hall, and the
// north gallery joins them behind the magazine.
namespace bake::tunnel {

/// A driven passage: its centre line, its width and the height of its roof above the floor.
struct Gallery {
  Path path;
  float width = 5.0f;
  float headroom = 4.2f;
  bool timbered = true;
};

/// A chamber of any shape.
struct Room {
  Area area;
  float headroom;
  /// How fast the roof comes down outside it, in metres of height to a metre of distance.
  float fall = 0.8f;
};

inline constexpr Vec2 kCutting{0, -50};
inline constexpr Vec2 kPortal{0, -42};
inline constexpr Vec2 kFirstStore{11, -22};
inline constexpr Vec2 kHub{0, 4};
inline constexpr Vec2 kWorkings{-42, 22};
inline constexpr Vec2 kHall{31, 28};
inline constexpr Vec2 kMagazine{2, 29};

inline constexpr Color kRockColor = Color::Hex(0x8E8276);

const std::vector<Gallery>& Galleries();
const std::vector<Room>& Rooms();
/// Where one can walk, under rock or under the sky.
Area Plan();
float Headroom(Vec2 point);
float LieOfTheLand(Vec2 point);

/// The nodes whose looks change when the power fails: the rock, the timber and the bulbs.
inline constexpr const char* kRockNode = "Rock";
inline constexpr const char* kTimberNode = "Timber";
inline constexpr const char* kBulbsNode = "Bulbs";

/// Timbering and other woodwork, into the node of its own.
void PutTimber(Place& place, Piece piece, Vec2 point, float yaw = 0.0f);
/// A string of lamps, whose bulbs go into the node of their own.
void HangLamps(Place& place, Vec3 from, Vec3 to, float spacing);

void BuildCutting(Place& place);
void BuildFirstStore(Place& place);
void BuildHub(Place& place);
void BuildWorkings(Place& place);
void BuildHall(Place& place);
void BuildMagazine(Place& place);
/// Each piece has a marker "Cover<n>" at its centre, which faces across it.
void PutCover(Place& place);

}  // namespace bake::tunnel
