#pragma once

namespace game {

/// What the mission and its HUD allow the player just now. Where either is absent, it forbids
/// nothing.
namespace status {

bool Begun();
/// The HUD shows the game, and not a pause, settings or result screen.
bool Playing();
bool Failed();
bool ReviveOfferShown();
/// The revive offer holds the player still, except in training.
bool HeldByReviveOffer();
/// Not yet begun, failed, or fought from a fixed post.
bool WalkingLocked();
bool InTraining();
/// Time passes in this frame.
bool TimeRuns();

}  // namespace status

}  // namespace game
