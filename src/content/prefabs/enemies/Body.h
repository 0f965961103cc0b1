#pragma once

#include "foundation/Common.h"

// The parts from which people are put together.
namespace game {

class HealthBar;

/// Gives the bones of a person's model their colliders, kinematic bodies and joints. Call it while
/// the skeleton is at rest. GoLimp makes him fall.
void AddRagdoll(Object& model);
/// The collider for head shots; they go to the damage component on `root`.
void AddHeadTarget(Object& model, Object& root);
/// A hidden bar, `width` metres wide, that faces the camera.
HealthBar& AddHealthBar(Object& parent, Vec3 position, float width = 0.8f);

}  // namespace game
