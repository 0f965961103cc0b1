#pragma once

#include "bake/figure/Finishes.h"
#include "bake/people/Skeleton.h"

namespace bake::people {

enum class Sleeves { Long, Rolled, None };
enum class Face { Shaven, Moustache, Beard, Masked };

/// The body under the gear.
struct Physique {
  Finish shirt;
  Finish trousers;
  Finish skin = Plain(0xC8946C);
  Color hair = Color::Hex(0x2E2219);
  Face face = Face::Shaven;
  Sleeves sleeves = Sleeves::Long;
  bool gloves = true;
  bool uniform = true;  ///< Boots, cargo pockets and a badge; otherwise shoes.
  float bulk = 1.0f;    ///< Of the arms.
};

/// Dresses one of a person's two forms: the near one, or the distant one with fewer sides.
class Tailor {
 public:
  Tailor(Figure& figure, int node);

  bool near() const { return !figure_.nodes[node_].distant; }
  int Sides(int nearSides) const { return near() ? nearSides : (nearSides > 8 ? 6 : 4); }

  Solid& Wear(Solid solid, const Finish& finish, int bone);
  /// The solid bends with the spine.
  Solid& WearOnTrunk(Solid solid, const Finish& finish);
  /// The solid is made for the right side, around x = 0, and worn on both limbs.
  void WearOnArms(const Solid& solid, const Finish& finish);
  void WearOnLegs(const Solid& solid, const Finish& finish);
  /// Like Wear, for something too small to show in the distance.
  void Trinket(Solid solid, const Finish& finish, int bone);

 private:
  Figure& figure_;
  int node_;
};

inline constexpr Finish kFactionRed = Cloth(0xB8322A);
inline constexpr Finish kLeather = Plain(0x3A2C22, 0.3f);

void AddBody(Tailor& tailor, const Physique& physique);

}  // namespace bake::people
