#pragma once

/// Game time, in seconds. It stands still at time scale 0; "real" time does not.
namespace engine::time {

inline constexpr float kPhysicsStep = 0.02f;
inline constexpr float kLongestFrame = 0.05f;

/// Time since launch; inside a physics step, the time of that step.
float Now();
/// The length of this frame; inside a physics step, kPhysicsStep.
float Delta();
/// The frame length averaged over the last few frames.
float SmoothDelta();
float SinceSceneLoad();
/// The time of the latest physics step.
float PhysicsNow();
/// How far this frame lies past the latest physics step, as a share of a step.
float PhysicsLead();

/// The sum of the frame lengths, unscaled. Not the wall clock, so that runs repeat exactly.
float RealNow();
float RealDelta();
int Frame();

float Scale();
/// Takes effect from the next frame. Negative values count as 0.
void SetScale(float scale);

}  // namespace engine::time
