/*
 * Builds three rifles by filling a Weapon with solids, finishes and hand positions. Outlines and
 * barrel profiles give the distance along the bore first, then height or radius, and separate
 * parts meet only because their numbers agree. Each function shapes the body, has shared helpers
 * fit barrel, magazine and scope, then sets markers, left grasp and skin. The grasps are only
 * stored here; AddHands models the hands from them.
 */
#include "bake/weapons/Armoury.h"
#include "bake/weapons/Fittings.h"

namespace bake::weapons {

void BuildHuntingRifle(Weapon& gun) {
  gun.Add(Slab({{48, -0.3f},
                {47, -2.8f},
                {18, -4.4f},
                {1, -4.4f},
                {-3, -6.4f},
                {-5, -11},
                {-9, -10},
                {-11, -9},
                {-31, -13.5f},
                {-31, -1.6f},
                {-13, -1},
                {-8, -3.2f},
                {-2, -1.2f},
                {2, -0.3f}},
               4.2f, 1.0f),
          Trim(kWalnut))
      .Paint(Panel({32, -1.9f}, {14, 1.2f}))
      .Paint(Pin({8, -2.4f}, 0.9f))
      .Paint(Pin({19, -2.4f}, 0.9f));
  // Repeats the rear edge of the outline above, z -31 from y -1.6 down to -13.5, so it has to
  // change along with those two points.
  AddButtPad(gun, -31, -1.6f, -13.5f);
  gun.Add(Lathe({{1.6f, 1.4f}, {1.9f, 1.7f}, {21, 1.7f}, {22, 1.3f}}, 0), kSteel)
      .Paint(Panel({8, 0.5f}, {6, 0.6f}));
  AddBarrel(gun, {{22, 1.3f}, {34, 1.05f}, {72, 0.85f}}, kSteel);
  // This band goes round barrel and stock: it spans y -3.3 to 1.3, just past the stock's underside
  // near -3.0 and the barrel's top near 1.0.
  gun.Add(Box({0, -1, 43}, {4.4f, 4.6f, 1.2f}, 1.0f), kSteel);
  AddTrigger(gun, 1.0f, -4.2f);
  AddMagazine(gun, {12.5f, -2}, {2.4f, 5.5f, 7.6f}, 4, kSteel);
  AddBolt(gun);
  AddScope(gun, 1.5f, 4.8f, 30, 2.4f, kBlackSteel);
  gun.AddMarkers(72, 9);
  // Replaces the default firing grasp: the hand sits farther back and is raked 26 degrees, not 18,
  // as this stock has no pistol grip.
  gun.right = TriggerGrasp({0, -8.2f, -3.0f}, 26.0f);
  gun.left = CradleGrasp({0, -1.6f, 31}, 2.2f);
  gun.skin = Patterned(Pattern::Camo, 0xE4EAEE, 0x56626C, 0xA4B2BC, 0.9f, 0.3f);
}

void BuildMarksmanRifle(Weapon& gun) {
  const Finish laminate = Trim(Patterned(Pattern::Wood, 0xBC7C38, 0x7E4A1E, 0, 1.0f, 0.45f));
  gun.Add(Slab({{-4, -3.8f}, {-4, 0.6f}, {-2, 2.2f}, {22, 2.2f}, {22, -3.2f}}, 3.4f, 0.7f),
          Trim(kSteel))
      .Paint(Slots({9, 0.3f}, {25, 0.12f}, 1, 0))
      .Paint(Panel({16, -1.6f}, {8, 1.5f}))
      .Paint(Pin({0, -2.2f}))
      .Paint(Pin({5, -2.2f}));
  gun.Add(Slab({{22, 2.5f}, {47, 2.1f}, {47, -2}, {22, -3.2f}}, 4.3f, 1.1f), laminate)
      .Paint(Slots({28, 0.6f}, {4, 0.8f}, 3, 6.4f));
  // The outline doubles back, leaving an upper and a lower arm joined at the butt and a gap open
  // at z -4. The points must stay in order round the edge.
  gun.Add(Slab({{-4, 0.4f},
                {-29, 0},
                {-29, -12},
                {-4, -14.2f},
                {-4, -12},
                {-23, -9.4f},
                {-23, -3.6f},
                {-4, -3}},
               3.3f, 0.7f),
          laminate)
      .Detail(0.6f);
  gun.Add(Rod(-22, -11, 2.1f, 0.2f, 8), Plain(0x3A2C22, 0.3f)).Detail(0.6f);
  AddButtPad(gun, -29, 0, -12);
  AddPistolGrip(gun, laminate);
  gun.Add(Rod(47, 56, 0.7f, 1.5f, 6), kSteel);
  AddBarrel(gun, {{47, 0.9f}, {73, 0.75f}, {73.3f, 1.1f}, {81, 1.1f}}, kSteel);
  // back() is the barrel just added, so no other solid may be added between these two lines.
  gun.solids.back().Paint(Slots({77.5f, 0}, {5, 0.4f}, 1, 0));
  AddPostSight(gun, 73, 0, 3.2f, true);
  AddMagazine(gun, {13.4f, -2}, {2.5f, 11, 7.8f}, 20, kBlackSteel);
  AddCockingHandle(gun, {-2.3f, 0.9f, 17});
  AddScope(gun, 2.1f, 5.4f, 29, 1.9f, Trim(Plain(0x737A76, 0.7f)));
  gun.AddMarkers(81, 12);
  gun.action = Action::Heavy;
  gun.left = CradleGrasp({0, -0.6f, 31}, 2.3f);
  gun.skin = Patterned(Pattern::Digital, 0xCCAE74, 0x74502C, 0xEEE0B8, 1.0f, 0.3f);
}

void BuildHeavyRifle(Weapon& gun) {
  const Finish chassis = Trim(Plain(0x62704A, 0.5f));
  gun.Add(Slab({{-4, -0.8f},
                {22, -0.6f},
                {22, 1.6f},
                {48, 1.6f},
                {48, -2.6f},
                {22, -3.6f},
                {19, -5.2f},
                {9, -5.2f},
                {8.6f, -4},
                {-4, -4}},
               4.8f, 0.7f),
          chassis)
      .Paint(Slots({26, -0.2f}, {3.2f, 1}, 5, 4.6f))
      .Paint(Panel({14, -3}, {8, 2}))
      .Paint(Pin({0, -2.4f}, 0.8f))
      .Paint(Pin({5, -2.4f}, 0.8f));
  gun.Add(Box({0, 0.4f, 12}, {3.6f, 3.2f, 20}, 0.8f), kBlackSteel)
      .Paint(Panel({12, 0.4f}, {12, 0.8f}));
  gun.Add(Slab({{-4, -1.4f}, {-29, -1}, {-29, -12}, {-22, -12}, {-19, -6}, {-4, -4}}, 4, 0.8f),
          chassis)
      .Detail(0.6f)
      .Paint(Slots({-24, -6.5f}, {4, 5}, 1, 0))
      .Paint(Slots({-15, -3.4f}, Vec2(1.4f), 3, 3));
  gun.Add(Box({0, 0, -20}, {3.8f, 2.2f, 12}, 0.7f), kRubber).Detail(0.6f);
  AddButtPad(gun, -29, -1, -12);
  AddPistolGrip(gun, kRubber);
  AddBarrel(gun, {{48, 1.45f}, {78, 1.25f}}, kBlackSteel);
  gun.solids.back().Paint(Slots({62, 0}, {22, 0.5f}, 1, 0));
  // The brake runs from z 77.5 to 86.5. It overlaps the barrel's last half unit, so no gap shows,
  // and the muzzle marker belongs on its front face.
  gun.Add(Box({0, 0, 82}, {4.6f, 3.4f, 9}, 0.7f), kSteel)
      .Paint(Slots({79.6f, 0}, {1.4f, 2}, 3, 2.4f));
  gun.AddPair(Tube({{{1.6f, -3, 44}, 0.7f}, {{2, -4.4f, 55}, 0.6f}, {{2.2f, -5, 66}, 0.4f}}),
              kSteel);
  AddRail(gun, 3, 22, 2.0f);
  AddMagazine(gun, {14, -3}, {3, 9, 8.6f}, 5, kBlackSteel);
  AddBolt(gun);
  AddScope(gun, 2.8f, 5.9f, 35, 3.1f, kBlackSteel);
  gun.AddMarkers(86.5f, 10);
  // The radius is half the fore-end's width of 4.8, so the fingers close on its surface.
  gun.left = CradleGrasp({0, -0.9f, 31}, 2.4f);
  gun.skin = Patterned(Pattern::Marble, 0x1C2838, 0x50E0FF, 0x243E6C, 1.1f, 0.6f);
}

}  // namespace bake::weapons
