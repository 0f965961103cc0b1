#pragma once

#include "bake/people/Body.h"

// What people wear over their clothes.
namespace bake::people {

void WearHelmet(Tailor& tailor, const Finish& finish);
void WearBeret(Tailor& tailor, const Finish& finish);
void WearFieldCap(Tailor& tailor, const Finish& finish);
void WearPeakedCap(Tailor& tailor, const Finish& finish);
void WearHood(Tailor& tailor, const Finish& finish);
void WearHair(Tailor& tailor, Color color);
/// A band round the head, as goggles, a bandana or a blindfold have.
Solid HeadBand(float height, float width, int sides);
void WearGoggles(Tailor& tailor, Color lens);
void WearGasMask(Tailor& tailor);
void WearEarDefenders(Tailor& tailor);
void WearScarf(Tailor& tailor, const Finish& finish);

void WearVest(Tailor& tailor, const Finish& finish);
void WearPouches(Tailor& tailor, const Finish& finish);
void WearPack(Tailor& tailor, const Finish& finish);
void WearPads(Tailor& tailor, const Finish& finish);
/// A belt over one shoulder; the sign of `tilt` says which.
Solid& WearSash(Tailor& tailor, const Finish& finish, float tilt);
void WearCharges(Tailor& tailor);
void WearSpareRockets(Tailor& tailor);
void WearCape(Tailor& tailor, const Finish& finish);
void WearGreatcoat(Tailor& tailor, const Finish& finish);

}  // namespace bake::people
