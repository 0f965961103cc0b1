#pragma once

#include "engine/core/Random.h"

namespace engine {
class Animator;
}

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

// A sniper's recoil, during which he keeps his pose.
inline constexpr const char* kLevelShotState = "OneShotNormal";
inline constexpr const char* kDownShotState = "OneShotDown";

// Degrees of pitch at which the aim changes, and the metres within which it does not.
inline constexpr float kAimsDownBelow = -22.0f;
inline constexpr float kAimsUpAbove = 1.0f;
inline constexpr float kAlwaysLevelWithin = 2.0f;

inline int AnyWalk() { return engine::random::Range(kWalk, kWalkAlert + 1); }

/// Asks for the move into a pose, unless the pose is held already.
void Take(engine::Animator& animator, int leadIn, int held);
/// The hook for the end of that move; it does nothing if he has been told otherwise since.
void Settle(engine::Animator& animator, int leadIn, int held);

}  // namespace game::pose
