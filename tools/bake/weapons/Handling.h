#pragma once

#include "bake/weapons/Weapon.h"

// The motions refer to the weapon, which must stay where it is.
namespace bake::weapons {

void AddGunMotions(Weapon& gun);
void AddKnifeMotions(Weapon& knife);
void AddGrenadeMotions(Weapon& grenade);
void AddGogglesMotions(Weapon& goggles);

}  // namespace bake::weapons
