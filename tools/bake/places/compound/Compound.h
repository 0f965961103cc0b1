#pragma once

#include "bake/places/builder/Place.h"

// A walled desert town on two levels. Below lie the market, the depot and the east street; above,
// the prison yard and the citadel. Roads leave it to the south, past an oasis, and to the east.
namespace bake::compound {

/// The town's walls.
inline constexpr float kEast = 46.0f;
inline constexpr float kWest = -kEast;
inline constexpr float kSouth = -44.0f;
inline constexpr float kNorth = 46.0f;
/// The upper town stands this high, behind a retaining wall whose middle is at z = `kTerraceLine`.
inline constexpr float kTerrace = 3.0f;
inline constexpr float kTerraceLine = 3.0f;

inline constexpr Vec2 kMarket{1.0f, -23.0f};
inline constexpr Vec2 kCourt{23.0f, 21.0f};
inline constexpr Vec2 kOasis{-20.0f, -66.0f};

void BuildWalls(Place& place);
void BuildMarket(Place& place);
void BuildDepot(Place& place);
void BuildEastStreet(Place& place);
void BuildPrison(Place& place);
void BuildCitadel(Place& place);
void BuildApproaches(Place& place);
/// Each piece has a marker "Cover<n>" at its centre, which faces across its long side.
void PutCover(Place& place);

}  // namespace bake::compound
