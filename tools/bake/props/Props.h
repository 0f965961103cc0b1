#pragma once

#include "bake/pieces/Piece.h"

// The props that also serve as scenery, with their colliders and distant forms.
namespace bake {

Piece Crate(Vec3 size = kOne);
/// An oil drum. Red is kept for the ones that blow up.
Piece Drum(Color color);
/// A painted case with a sign on its long sides.
Piece Case(Vec3 size, Color color, Sign sign);
Piece Pallet();
/// A wall along x.
Piece Sandbags(float length, float height = 1.0f);
/// Striped planks on trestles, along x.
Piece Barricade();
Piece Generator();
Piece RadioSet();
Piece FuelTank();

enum class Vehicle { Jeep, Pickup, Truck };
Piece Parked(Vehicle vehicle);
Piece Wreck(Vehicle vehicle);

}  // namespace bake
