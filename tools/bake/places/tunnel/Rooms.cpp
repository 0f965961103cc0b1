/*
 * Furnishes the rooms of the mine and sets out its cover. The Build functions place most props at
 * offsets from a room's centre constant, so a moved room takes them along; the carts in the
 * cutting, the hub's timber columns and the cover spots use absolute coordinates and stay behind.
 * Timber goes through PutTimber, and lamps through LightRoom to HangLamps, which sort them into
 * nodes of their own. Layout calls these functions once the floor is shaped and the rails are
 * laid.
 */
#include "bake/places/highlands/Works.h"
#include "bake/places/scenery/Camp.h"
#include "bake/places/scenery/Nature.h"
#include "bake/places/tunnel/Tunnel.h"

namespace bake::tunnel {
namespace {

using namespace finish;

/// A timber column from the floor to a room's roof.
Piece Prop(float height) {
  Piece prop;
  prop.Solid(Post(kUp * height, 0.34f).Tint(paint::kDarkWood), kPlanks);
  return prop.Near(Box({1.1f, 0.26f, 0.3f}).Move(kUp * (height - 0.2f)).Tint(paint::kDarkWood),
                   kPlanks);
}

/// A rack of explosives in painted cases.
Piece PowderRack(int seed) {
  Piece rack;
  for (int i = 0; i < 4; ++i) {
    // One hash picks both colour and turn, so a red case turns to a negative angle and an olive
    // one to zero or more: 0.2 gives red at -3 degrees, 0.7 olive at 2.
    const float pick = Hash(i, seed);
    const int layer = i / 2;
    rack.Put(Case({0.9f, 0.42f, 0.5f}, pick < 0.5f ? paint::kRed : paint::kOlive, Sign::Hazard),
             {(i % 2 - 0.5f) * 1.0f, layer * 0.44f, 0}, pick * 10.0f - 5.0f);
  }
  return rack;
}

/// Lamps under a room's roof, on a cable from one side to the other.
void LightRoom(Place& place, Vec2 from, Vec2 to, float height, float spacing = 5.0f) {
  HangLamps(place, place.At(from) + kUp * height, place.At(to) + kUp * height, spacing);
}

}  // namespace

void BuildCutting(Place& place) {
  // Three heavy sets and a lintel frame the mouth of the adit.
  for (int set = 0; set < 3; ++set) {
    // The sets darken inwards, 1.0, 0.88 and 0.76, as they step 1.2 m at a time northwards from
    // the portal.
    const float shade = 1.0f - 0.12f * set;
    PutTimber(place, Timbering(5.0f, 4.0f).Tint({shade, shade, shade}),
              kPortal + Vec2(0, 1.2f * set));
  }
  PutTimber(place,
            Piece().Add(Box({7.2f, 0.6f, 0.6f}).Move(kUp * 4.6f).Tint(paint::kDarkWood), kPlanks),
            kPortal + Vec2(0, -0.4f));
  place.Put(Signpost(Sign::Hazard, 2.0f), kPortal + Vec2(3.6f, -1.0f), 200);
  place.Put(Parked(Vehicle::Truck), kCutting + Vec2(-4.3f, 4.0f), 172);
  place.Put(Floodlight(5.0f), kCutting + Vec2(-4.5f, -7.3f), 20);
  place.Put(LampPost(), kCutting + Vec2(6.2f, 4.0f), 270);
  // The x of 0.6 is that of the first straight leg in kRails, so the carts stand on the track and
  // have to be moved by hand along with it.
  place.Put(MineCart(), {0.6f, -51.5f}, 270).Put(MineCart(), {0.6f, -47.8f}, 270);
  place.Put(DrumStack(1), kCutting + Vec2(5.5f, 1.0f), 30);
  place.Put(Pallet(), kCutting + Vec2(-5.5f, -1.5f), 20);
  for (int i = 0; i < 4; ++i) {
    place.Put(Boulder({3.0f, 2.6f, 2.6f}, 40 + i, kRockColor, kRockColor.Scaled(1.1f)),
              kCutting + Vec2(i % 2 ? 6.8f : -6.8f, -7.0f + 4.5f * i), i * 70.0f);
  }
}

void BuildFirstStore(Place& place) {
  place.Put(Shelves(1), kFirstStore + Vec2(0, -3.3f), 0)
      .Put(Shelves(2), kFirstStore + Vec2(2.8f, 3.3f), 180);
  place.Put(Shelves(3), kFirstStore + Vec2(-2.8f, 3.3f), 180);
  place.Put(Case({1.1f, 0.5f, 0.6f}, paint::kOlive, Sign::Bullets), kFirstStore + Vec2(4.0f, -1.0f),
            80);
  place.Put(Pallet(), kFirstStore + Vec2(-3.2f, -1.5f), 5)
      .Put(Crate(Vec3(0.9f)), kFirstStore + Vec2(-3.2f, -1.5f) + Vec2(0, 0.1f), 12);
  // The 3.2 is matched by hand to the room's headroom of 4.0 in Rooms() and has to follow when
  // that changes.
  LightRoom(place, kFirstStore + Vec2(-4.5f, 0), kFirstStore + Vec2(4.5f, 0), 3.2f);
}

void BuildHub(Place& place) {
  // These points are absolute, not offsets from kHub. They lie 6.7 to 7.6 m from its centre, close
  // to the radius of 7.5 in Rooms(), and the columns take up 5.9 of the 6 m of headroom.
  for (const Vec2& corner : Path{{-5.0f, -0.5f}, {5.6f, 9.2f}, {-5.5f, 8.5f}, {5.5f, -1.2f}}) {
    PutTimber(place, Prop(5.9f), corner);
  }
  place.Put(MapTable(), kHub + Vec2(-3.0f, 2.6f), 25).Put(RadioSet(), kHub + Vec2(-4.6f, 4.4f), 70);
  place.Put(Generator(), kHub + Vec2(4.4f, 4.6f), 200);
  place.Put(DrumStack(2), kHub + Vec2(-6.0f, -2.8f), 40);
  LightRoom(place, kHub + Vec2(-6.5f, -1.0f), kHub + Vec2(6.5f, 2.5f), 4.8f, 4.5f);
}

void BuildWorkings(Place& place) {
  place.Put(MineCart(), kWorkings + Vec2(2.0f, -4.5f), 60)
      .Put(MineCart(), kWorkings + Vec2(-2.6f, 4.8f), 170);
  place.Put(Shelves(4), kWorkings + Vec2(-3.8f, -1.0f), 90)
      .Put(Shelves(5), kWorkings + Vec2(-3.8f, 1.8f), 90);
  place.Put(Boulder({3.4f, 2.2f, 3.0f}, 51, kRockColor, kRockColor.Scaled(0.9f)),
            kWorkings + Vec2(2.6f, 4.2f), 30);
  place.Put(CrateStack(3), kWorkings + Vec2(-1.0f, -5.0f), 95);
  LightRoom(place, kWorkings + Vec2(0, -6.0f), kWorkings + Vec2(0, 6.0f), 3.8f);
}

void BuildHall(Place& place) {
  place.Put(FuelTank(), kHall + Vec2(5.8f, -7.0f), 90)
      .Put(Generator(), kHall + Vec2(-5.8f, 7.5f), 160);
  place.Put(CrateStack(4), kHall + Vec2(5.5f, 6.5f), 20)
      .Put(DrumStack(4), kHall + Vec2(-6.5f, -1.0f), 300);
  place.Put(Pallet(), kHall + Vec2(1.5f, 8.0f), 10).Put(Shelves(6), kHall + Vec2(7.3f, 1.0f), 270);
  place.Put(Floodlight(5.5f), kHall + Vec2(6.8f, 8.8f), 225)
      .Put(Floodlight(5.5f), kHall + Vec2(-6.8f, -8.8f), 45);
  for (const float z : {-5.5f, 5.5f})
    LightRoom(place, kHall + Vec2(-7.0f, z + 0.5f), kHall + Vec2(7.0f, z - 0.5f), 4.9f, 4.5f);
}

void BuildMagazine(Place& place) {
  place.Put(PowderRack(1), kMagazine + Vec2(-2.4f, 2.6f), 140)
      .Put(PowderRack(2), kMagazine + Vec2(2.6f, 2.8f), 220);
  place.Put(PowderRack(3), kMagazine + Vec2(-3.6f, -0.8f), 95);
  place.Put(Signpost(Sign::Warning, 1.6f), kMagazine + Vec2(1.8f, -4.0f), 180);
  LightRoom(place, kMagazine + Vec2(-3.5f, -3.0f), kMagazine + Vec2(3.5f, 3.0f), 3.7f);
}

void PutCover(Place& place) {
  struct Spot {
    Vec2 point;
    float yaw;
  };
  // The count is the marker's number and also picks the kind of piece, so a spot added in the
  // middle renumbers the later markers and changes their cover. One added at the end leaves the
  // others as they are.
  int n = 0;
  // Only the first entry names Spot: the list's type is deduced from it, and the bare braces after
  // it convert to that type.
  for (const auto& [point, yaw] :
       {Spot{{-3, -47}, 0},  {{4, -49.5f}, 340}, {{-1.4f, -36}, 0},   {{1.3f, -24}, 0},
        {{-3.2f, -10}, 10},  {{9, -23.5f}, 90},  {{13.5f, -20}, 270}, {{4.5f, 8.5f}, 200},
        {{-3, 10}, 160},     {{-13, 4.4f}, 90},  {{-24, 7.8f}, 270},  {{-33.6f, 14}, 0},
        {{-30.6f, 31}, 180}, {{-41.5f, 19}, 90}, {{-18, 44.8f}, 90},  {{0, 45.6f}, 270},
        {{14, 41.5f}, 90},   {{12, 2.6f}, 270},  {{24, 8.3f}, 90},    {{32.4f, 13}, 0},
        {{26, 21}, 20},      {{33, 26}, 200},    {{29, 34.5f}, 300},  {{37, 28}, 250},
        {{-0.3f, 17}, 0},    {{4, 26.5f}, 200}}) {
    Piece piece = n % 3 == 0   ? Sandbags(1.8f)
                  : n % 3 == 1 ? CrateStack(n / 3)
                               : Sandbags(1.6f, 1.1f);
    place.Put(piece.Mark("Cover" + std::to_string(n++), kZero), point, yaw);
  }
}

}  // namespace bake::tunnel
