#pragma once

#include "content/levels/Level.h"

// What the jungle valley's missions share, by day and by night. Points are (x, z). The road runs
// from the north gate (25, 91) past the tent camp (-28, 36), the village (8, 10) and the stockade
// (34, -36) to the south gate (-6, -88); the sniper posts stand on the ridge west of the stockade.
namespace game::jungle {

/// The valley as the baked place "Places/JungleDay" or "Places/JungleNight" has it, with cover for
/// the soldiers at every settlement.
void PrepareValley(Level& level);

/// An ammunition box with a medical box beside it at each point; with `grenades` the first box
/// also tops up grenades.
void Supply(Level& level, const std::vector<Vec2>& points, bool grenades = false);
void Barrels(Level& level, const std::vector<Vec2>& points);
/// Starts the player on the sniper post of that name, with ammunition at his feet.
Vec3 TakePost(Level& level, std::string_view post, float heading = 0.0f);

/// The endless missions: the player holds the valley from `start`, and supplies wait wherever
/// the fight may lead.
void HoldTheValley(Level& level, Vec2 start, float heading);

}  // namespace game::jungle
