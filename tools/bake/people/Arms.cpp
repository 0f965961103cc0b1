/*
 * Adds weapons to a figure as rigid nodes with simple solids, along with a "Muzzle" node that
 * marks a point in front. Each function makes a `Piece`, which creates and selects a node, and
 * then chains solids onto it in coordinates relative to that node, with z forward. Held weapons
 * start at the `kWeapon` node, which must already exist, while the mounted gun stands on nodes of
 * its own.
 */
#include "bake/people/Arms.h"

#include "bake/figure/Finishes.h"
#include "bake/people/Motions.h"
#include "bake/people/Skeleton.h"

namespace bake::people {
namespace {

/// A rigid node, with solids that are given relative to it.
class Piece {
 public:
  Piece(Figure& figure, const char* name, int parent, Vec3 origin)
      : figure_(figure), node_(figure.AddNode(name, parent, origin)) {
    constexpr int kFirstFreeShadeGroup = 10;
    // The selection belongs to the figure and `Add` does not repeat it, so finish one piece before
    // making the next. Adding the node's index gives each piece a shade group of its own.
    figure.Select(node_, kFirstFreeShadeGroup + node_);
  }
  /// Held in the right hand.
  Piece(Figure& figure, const char* name)
      : Piece(figure, name, kWeapon, figure.nodes[kWeapon].position) {}

  Piece& Add(Solid solid, const Finish& finish) {
    // Solids are given relative to the node, but the figure takes them in its own space.
    figure_.Add(solid.Move(figure_.nodes[node_].position), finish);
    return *this;
  }
  Piece& AddGrip(float z = 0.0f) {
    // The bottom lies further back than the top, so the grip leans. `z` slides the whole of it
    // along the weapon.
    return Add(Slab({{z - 2, -2}, {z + 2.5f, -2}, {z, -13}, {z - 4.5f, -12}}, 3.2f), kPolymer);
  }

 private:
  Figure& figure_;
  int node_;
};

// `z` counts from the parent's origin, so it has to follow the length of the barrel: the rifle's
// rod ends at 62 and its muzzle is at 63.
void AddMuzzle(Figure& figure, int parent, float z) {
  figure.AddNode("Muzzle", parent, figure.nodes[parent].position + kForward * z);
}

Solid Stock() { return Slab({{-4, 1.5f}, {-4, -3}, {-26, -10}, {-26, 1}}, 4); }

}  // namespace

void GiveRifle(Figure& figure) {
  Piece(figure, "Gun")
      .AddGrip()
      .Add(Box({0, -0.3f, 8}, {4.4f, 6.4f, 25}), kSteel)
      .Add(Stock(), kRedWood)
      .Add(Box({0, 0, 29}, {4.8f, 6, 17}), kRedWood)
      .Add(Rod(37, 62, 1.3f, 0, 4), kSteel)
      .Add(Box({0, 3, 57}, {1.2f, 5, 2}), kSteel)
      .Add(Slab({{9, -3}, {16, -3}, {18, -12}, {23, -19}, {17, -23}, {11, -13}}, 3), kBlackSteel);
  AddMuzzle(figure, kWeapon, 63);
}

void GiveShortArms(Figure& figure) {
  // All three pieces share one origin and overlap in space, so only their nodes keep them apart.
  // They also share one muzzle, at 55, just beyond the longer barrels.
  Piece(figure, "Smg")
      .AddGrip()
      .Add(Box({0, 0, 16}, {4.6f, 6.4f, 42}), kBlackSteel)
      .Add(Stock(), kPolymer)
      .Add(Rod(37, 54, 2, 0, 5), kSteel)
      .Add(Slab({{12, -3}, {16, -3}, {20, -20}, {16, -21}}, 2.6f), kSteel);
  Piece(figure, "Shotgun")
      .Add(Box({0, -1, 6}, {4.2f, 6.4f, 22}), kSteel)
      .Add(Stock(), kWalnut)
      .Add(Box({0, -0.6f, 36}, {2.6f, 5, 38}), kBlackSteel)
      .Add(Rod(20, 38, 3, -2.5f, 5), kWalnut);
  Piece(figure, "Pistol")
      .AddGrip()
      .Add(Box({0, 0, 12}, {4, 5.6f, 36}), kSteel)
      .Add(Box({0, -1, -16}, {1.6f, 2, 20}), kBlackSteel)
      .Add(Box({0, -16, -2.6f}, {2.2f, 12, 3.2f}), kSteel)
      .Add(Rod(30, 53, 2.2f, 0, 5), kBlackSteel);
  AddMuzzle(figure, kWeapon, 55);
}

void GiveSniperRifle(Figure& figure) {
  // The second lathe and the last rod sit 6 above the barrel. The rod is a disc only 0.3 deep, and
  // its radius of 2.6 leaves a rim inside the tube's 3.2.
  Piece(figure, "Gun")
      .AddGrip()
      .Add(Box({0, -1, 19}, {4.6f, 6, 48}), kWalnut)
      .Add(Stock(), kWalnut)
      .Add(Lathe({{42, 1.5f}, {80, 1.2f}, {81, 2.3f}, {90, 2.3f}}, 0, 5), kBlackSteel)
      .Add(Lathe({{-2, 2.4f}, {5, 1.7f}, {18, 1.7f}, {27, 3.2f}}, 6, 6), kBlackSteel)
      .Add(Rod(27, 27.3f, 2.6f, 6, 6), Plain(0xBFE8FF));
  AddMuzzle(figure, kWeapon, 91);
}

void GiveBazooka(Figure& figure) {
  Piece(figure, "Gun")
      .AddGrip()
      .AddGrip(21)
      .Add(Lathe({{-66, 7}, {-52, 3.8f}, {40, 3.8f}, {42, 4.8f}}, 0, 7), kOlivePaint)
      .Add(Rod(-34, -4, 4.8f, 0, 7), kRedWood)
      .Add(Box({-5.5f, 5, 8}, {3, 6, 9}), kBlackSteel);
  // A node of its own lets the rocket be handled apart from the tube, whose front end at 42 is
  // where it begins.
  Piece(figure, "Rocket")
      .Add(Lathe({{42, 2.4f}, {54, 6}, {59, 6}, {78, 0.8f}}, 0, 7), Plain(0xB8402A, 0.5f));
  AddMuzzle(figure, kWeapon, 62);
}

void GiveSidearm(Figure& figure) {
  Piece(figure, "Gun").AddGrip().Add(Box({0, -1, 7}, {3, 4, 21}), kBrass);
  AddMuzzle(figure, kWeapon, 18);
}

void GiveMountedGun(Figure& figure) {
  // A parent of -1 ties the node to no other, so the tripod and the gun do not follow the hand.
  Piece tripod(figure, "Tripod", -1, Flat(kGunPivot));
  tripod.Add(Tube({{kUp * 70.0f, 4.5f}, {kUp * (kGunPivot.y - 5.0f), 3.4f}}), kOlivePaint);
  for (float yaw : {0.0f, 120.0f, 240.0f}) {
    // Each leg runs from a height of 78 on the column to the ground, 46 out, and the three stand
    // 120 degrees apart.
    tripod.Add(Tube({{kUp * 78.0f, 2.8f}, {Euler(0, yaw, 0) * kForward * 46.0f, 2.2f}}, 4),
               kOlivePaint);
  }
  Piece gun(figure, "Gun", -1, kGunPivot);
  gun.Add(Box({0, 1, -8}, {11, 14, 52}, 1), kSteel)
      .Add(Lathe({{18, 4.4f}, {50, 4.4f}, {51, 2}, {88, 1.9f}, {96, 3.4f}}, 0, 6), kBlackSteel)
      .Add(Box({-15, -3, 2}, {19, 16, 11}), kOlivePaint)
      .Add(Box({0, 6, -37}, {20, 2, 7}), kSteel);
  for (float x : {-1.0f, 1.0f}) {
    gun.Add(Box({8.5f * x, 0, -40}, {3, 13, 3}), kWalnut);
    // One half of the shield for each side. A turn of 90 degrees would set it square across the
    // gun, and 14 more sweep it at an angle. The stretch comes after the move so that x = -1
    // mirrors the offset of 20 as well.
    gun.Add(Slab({{-15, -20}, {15, -20}, {15, 4}, {6, 13}, {-15, 13}}, 1.6f)
                .Turn(Euler(0, 104, 0))
                .Move({20, 0, 17})
                .Stretch({x, 1, 1}),
            kOlivePaint);
  }
  AddMuzzle(figure, figure.Find("Gun"), 97);
}

}  // namespace bake::people
