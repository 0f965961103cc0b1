#pragma once

#include "bake/figure/Figure.h"

// The weapons that people carry: simple ones, as they are never seen from close by.
namespace bake::people {

void GiveRifle(figure::Figure& figure);
/// Three models, of which the game shows one.
void GiveShortArms(figure::Figure& figure);
void GiveSniperRifle(figure::Figure& figure);
void GiveBazooka(figure::Figure& figure);
void GiveSidearm(figure::Figure& figure);
void GiveMountedGun(figure::Figure& figure);

}  // namespace bake::people
