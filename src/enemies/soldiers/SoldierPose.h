#pragma once

/// The parameters that the soldiers set on their animators.
namespace game::pose {

inline constexpr const char* kState = "state";

// Values of kState.
inline constexpr int kStand = -1;
inline constexpr int kGiveUp = 0;
inline constexpr int kWalk = 1;
inline constexpr int kWalkAlert = 2;
inline constexpr int kRun = 4;
inline constexpr int kAim = 5;
inline constexpr int kLookAround = 6;
inline constexpr int kSuicideRun = 9;
inline constexpr int kAimDown = 15;
inline constexpr int kAimDownHeld = 115;
inline constexpr int kAimUp = 25;
inline constexpr int kAimUpHeld = 125;
inline constexpr int kCrouch = 900;

// Values of kState for gunners and snipers.
inline constexpr int kPostIdle = 0;
inline constexpr int kPostAim = 10;
inline constexpr int kPostAimHeld = 11;
inline constexpr int kPostAimDown = 20;
inline constexpr int kPostAimDownHeld = 21;

inline constexpr const char* kFiring = "MuzzleFlashActive";
inline constexpr const char* kFireBazooka = "FireBazooka";
inline constexpr const char* kShoot = "shoot";

}  // namespace game::pose
