#pragma once

#include "bake/places/builder/Place.h"

// A valley with a road winding through it from north to south, past four settlements.
namespace bake::jungle {

inline constexpr Vec2 kVillage{8.0f, 10.0f};
inline constexpr Vec2 kStockade{34.0f, -36.0f};
inline constexpr Vec2 kTentCamp{-28.0f, 36.0f};
inline constexpr Vec2 kRuins{54.0f, 46.0f};
inline constexpr Vec2 kPond{22.0f, 46.0f};
inline constexpr float kPondLevel = -0.1f;
/// The two sniper posts, on one ridge: the first looks over the village, the second the stockade.
inline constexpr Vec2 kPostA{-30.0f, -26.0f};
inline constexpr Vec2 kPostB{-2.0f, -40.0f};
inline constexpr float kStockadeRadius = 15.0f;

inline constexpr Color kStone = Color::Hex(0xB0A892);
inline constexpr Color kMoss = Color::Hex(0x8CA452);

void BuildVillage(Place& place);
void BuildStockade(Place& place);
void BuildTentCamp(Place& place);
void BuildRuins(Place& place);
void BuildPosts(Place& place);
void BuildRoadside(Place& place);

}  // namespace bake::jungle
