#pragma once

#include "foundation/Common.h"

// Positions are in the parent's space, on the ground.
namespace game {

class DestructableObject;
class LandMineManager;

/// An explosive barrel in a group of its own, which is returned; with a cover spot if asked.
Object& BuildBarrel(Object& parent, Vec3 position, bool givesCover = false);
/// A mission's land mines under their manager.
LandMineManager& BuildMinefield(const std::vector<Vec3>& positions);
Object& BuildProximityMine(Object& parent, Vec3 position);
/// A gas cylinder whose blast falls off with distance.
Object& BuildGasCylinder(Object& parent, Vec3 position);
/// A mission target that collapses when shot. `size` is that of the model, for its collider.
DestructableObject& BuildDemolitionTarget(Object& parent, Vec3 position, float yaw,
                                          std::string_view model, Vec3 size);

}  // namespace game
