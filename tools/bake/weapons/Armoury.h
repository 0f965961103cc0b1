#pragma once

#include "bake/weapons/Weapon.h"

// Each function models one weapon, and says how it is held.
namespace bake::weapons {

void BuildServicePistol(Weapon& gun);
void BuildSilencedPistol(Weapon& gun);
void BuildSubmachineGun(Weapon& gun);
void BuildPumpShotgun(Weapon& gun);
void BuildAutomaticShotgun(Weapon& gun);

void BuildWoodenRifle(Weapon& gun);
void BuildDrumRifle(Weapon& gun);
void BuildCarbine(Weapon& gun);
void BuildDesertCarbine(Weapon& gun);

void BuildHuntingRifle(Weapon& gun);
void BuildMarksmanRifle(Weapon& gun);
void BuildHeavyRifle(Weapon& gun);

void BuildKnife(Weapon& knife);
/// Its parts that leave the hand are the magazine (the body) and the action (the ring).
void BuildGrenade(Weapon& grenade);
void BuildGoggles(Weapon& goggles);

void BuildRocket(Weapon& rocket);
void BuildShell(Weapon& shell);
void BuildArmor(Weapon& armor);

}  // namespace bake::weapons
