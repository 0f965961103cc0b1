#pragma once

#include "bake/story/Pen.h"

// Silhouettes in metres, which stand on their pen's origin and face right.
namespace bake::story {

void Pine(const Pen& pen);
void Oak(const Pen& pen);
void Palm(const Pen& pen);
void Fern(const Pen& pen);

void Cottage(const Pen& pen, Color windows);
void Windmill(const Pen& pen, Color windows);
/// Its lamp is at kTowerLamp.
void Watchtower(const Pen& pen);
inline constexpr Vec2 kTowerLamp{1.9f, 10.2f};
void Headframe(const Pen& pen);
void Crane(const Pen& pen);
void Containers(const Pen& pen);
/// Barbed wire between posts, `length` long.
void WireFence(const Pen& pen, float length, float postSpacing);

void Truck(const Pen& pen, Color lamps);
void Tank(const Pen& pen, float gunElevation);
/// This one is drawn around its origin.
void Helicopter(const Pen& pen);
void Ship(const Pen& pen);

enum class Walker { Villager, Bundle, Woman, Prisoner, Guard };
/// `stride` runs from 0, feet together, to 1.
void Person(const Pen& pen, Walker kind, float stride);
/// The player, with one foot up: put something 0.23 high under it, from x = 0.3 to 0.6.
void Soldier(const Pen& pen);
/// Around its grip, with the barrel along x.
void Rifle(const Pen& pen);

}  // namespace bake::story
