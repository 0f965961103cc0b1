#include "bake/weapons/Armoury.h"
#include "bake/weapons/Fittings.h"

namespace bake::weapons {
namespace {

void AddPistol(Weapon& gun, const Finish& slide, const Finish& frame, const Finish& grips,
               float line) {
  gun.Add(Slab({{-5.2f, -1.6f},
                {-3, -1.1f},
                {12, -1.1f},
                {12, -2.4f},
                {10.5f, -2.9f},
                {2.2f, -3.2f},
                {-0.4f, -12},
                {-5.8f, -11.6f},
                {-4.8f, -7},
                {-2.9f, -3.4f},
                {-3.4f, -2.4f}},
               2.2f, 0.3f),
          Trim(frame))
      .Paint(Pin({5.2f, -2}))
      .Paint(Pin({-2.2f, -2}, 0.45f));
  gun.Add(Slab({{-2.2f, -3.2f}, {1.4f, -3.2f}, {-0.9f, -11.2f}, {-4.7f, -11}}, 3.1f, 0.45f), grips)
      .Paint(Pin({-0.7f, -4.4f}))
      .Paint(Pin({-2.5f, -10}));
  gun.Add(Box({-1.25f, -1.7f, 3.4f}, {0.5f, 0.55f, 3}, 0.12f), kBlackSteel);
  gun.Add(
      Slab({{-3.2f, -1}, {-3.2f, 0.3f}, {-4.4f, 0.9f}, {-5, 0.5f}, {-4.2f, -0.2f}, {-4.2f, -1.2f}},
           0.7f, 0.1f),
      kSteel);
  AddTrigger(gun, 1.0f, -2.8f);
  AddBarrel(gun, {{4, 0.72f}, {16.3f, 0.72f}}, kBrightSteel);
  gun.Select(kMagazine, kMagazine);
  gun.Add(Slab({{-2.2f, -3}, {1.2f, -3}, {-1, -12.6f}, {-4.8f, -12.3f}}, 1.6f, 0.2f), kSteel);
  gun.Select(kAction);
  gun.Add(Slab({{-3.4f, -1.1f}, {-2.9f, 1.3f}, {16, 1.3f}, {16, -2.2f}, {12, -2.2f}, {12, -1.1f}},
               2.4f, 0.5f),
          Trim(slide))
      .Paint({View::Side, {-2.2f, -0.1f}, {0.16f, 1.7f}, kHole, 0, 9, {0.38f, 0}, -10})
      .Paint(Slots({6.5f, -0.2f}, {0.3f, 0.32f}, 9, 0.5f, kSeam))
      .Paint({View::Top, {5.5f, 0.6f}, {3.6f, 1.3f}, kSeam, 0.3f, 1, {}, 0, 0.1f})
      .Paint({View::Back, {0, -0.2f}, {1, 1.6f}, kSeam, 0.3f});
  AddNotchSight(gun, -2.0f, 1.3f, line);
  AddPostSight(gun, 15.0f, line, line, false);
  gun.Select(kGun);
  gun.action = Action::Slide;
  gun.hip = {14.5f, -5.5f, 41.0f};
  gun.eye = {0.0f, line, -27.0f};
  gun.right = TriggerGrasp({0.0f, -8.0f, -1.4f}, 6.0f);
  gun.left = {{{0.4f, -9.6f, 0.0f}, Euler(6.0f, 0.0f, 0.0f)},
              Hold::Cup,
              {2.4f, 3.2f},
              {-0.55f, -0.5f, -0.67f}};
  gun.magazineHold = {0.0f, -14.0f, -3.0f};
  gun.actionHold = {-1.0f, 0.0f, 0.0f};
}

}  // namespace

void BuildServicePistol(Weapon& gun) {
  AddPistol(gun, Plain(0x7E858E, 1.0f), kSteel, kRedWood, 2.0f);
  gun.AddMarkers(16.5f, 5.0f);
  gun.skin = Patterned(Pattern::Marble, 0xD8A630, 0x7A5412, 0xF4D670, 0.4f, 1.0f);
}

void BuildSilencedPistol(Weapon& gun) {
  AddPistol(gun, kBlackSteel, Plain(0x8C7A58, 0.5f), kRubber, 2.3f);
  AddBarrel(gun, {{16.3f, 1}, {17, 1.55f}, {30, 1.55f}, {30.3f, 1.3f}}, Trim(kSteel));
  gun.solids.back().Paint(Slots({18.2f, 0}, {0.2f, 5}, 5, 0.5f));
  gun.Add(Box({0, -3.9f, 10.6f}, {2.2f, 2.2f, 5.4f}, 0.4f), kPolymer).Paint(Pin({10, -3.9f}, 0.9f));
  gun.AddMarkers(30.5f, 5.0f);
  gun.skin = Patterned(Pattern::Splinter, 0xDCE4EA, 0x4C6478, 0x9CB4C4, 0.4f, 0.5f);
}

void BuildSubmachineGun(Weapon& gun) {
  const Finish body = Trim(Plain(0x464C57, 0.9f));
  gun.Add(Lathe({{-5, 1.7f}, {19, 1.7f}, {19.3f, 1.2f}, {35, 1.2f}}, 1.4f, 12), body)

      .Paint(Slots({26, 1.9f}, {11, 0.5f}, 1, 0))
      .Paint(Slots({-2.6f, 1}, {0.15f, 8}, 2, 19, kSeam));
  gun.Add(Slab({{-5, 0.8f},
                {19, 0.8f},
                {19, -2.4f},
                {14.6f, -2.6f},
                {14.8f, -5.6f},
                {9.8f, -6},
                {9.4f, -2.6f},
                {-5, -2.6f}},
               3.4f, 0.35f),
          body)
      .Paint(Panel({6.5f, -0.6f}, {21, 0.9f}))
      .Paint(Pin({17.5f, -1.6f}))
      .Paint(Pin({-3.8f, -1.7f}));
  gun.Add(Box({0, -3.2f, 2.6f}, {3.2f, 1.8f, 13.6f}, 0.3f), kPolymer)
      .Paint(Pin({0.5f, -3.2f}, 1.0f))
      .Paint(Slots({2, -3}, Vec2(0.4f), 2, 0.8f, Color::Hex(0xE04030)));
  gun.Add(Slab({{19, 0.9f}, {34, 0.7f}, {34, -2.2f}, {31, -3}, {19, -3.8f}}, 4.6f, 1.1f),
          Trim(Plain(0x5A6A44, 0.4f)))
      .Paint(Slots({21.5f, -1.2f}, {0.3f, 2.4f}, 10, 1.1f, kSeam));
  gun.Add(Slab({{-4.4f, 3.2f}, {-6, 2.9f}, {-7.4f, 0.6f}, {-7.4f, -3}, {-4.4f, -3}}, 3.9f, 0.7f),
          kPolymer)
      .Paint(Pin({-5.6f, -1.6f}, 0.8f))
      .Paint({View::Back, {0, -2}, {1.8f, 0.2f}, kHole, 0.1f, 6, {0, 0.7f}});
  AddRail(gun, 2.5f, 15.5f, 3.0f);
  for (float z : {4.0f, 14.0f}) {
    gun.Add(Box({0, 2.1f, z}, {4.0f, 2.2f, 1.3f}, 0.5f), kBlackSteel).Paint(Pin({z, 2.0f}));
  }
  gun.Add(Box({-1.75f, -1.3f, 8}, {0.2f, 1.3f, 5.6f}), kBrightSteel)
      .Detail(2.0f)
      .Paint(Slots({6, -1.05f}, {0.3f, 0.3f}, 9, 0.5f))
      .Paint(Slots({6, -1.55f}, {0.3f, 0.3f}, 6, 0.5f));
  AddPistolGrip(gun, kPolymer);
  AddBarrel(gun, {{33, 0.85f}, {38, 0.85f}, {38.2f, 1.1f}, {41, 1.1f}}, kSteel);
  gun.AddPair(Rod(-24, -4, 0.45f, -1.2f, 6).Move(kRight * 1.4f), kSteel);
  AddButtPad(gun, -23.5f, 1.5f, -8);
  AddMagazine(gun, {12.2f, -3}, {2.2f, 19, 3.8f}, 30, kSteel);
  AddCockingHandle(gun, {-2.0f, 2.2f, 30});
  AddRingSight(gun, -1.5f, 3.0f, 5.2f);
  AddPostSight(gun, 34.5f, 0.5f, 5.2f, true);
  gun.AddMarkers(41, 12);
  gun.hip = {16.0f, -10.8f, 39.0f};
  gun.eye = {0.0f, 5.2f, -17.0f};
  gun.left = CradleGrasp({0, -1.2f, 26}, 2.3f);
  gun.skin = Patterned(Pattern::Digital, 0x2E6CA8, 0x14243C, 0x8CC8EC, 0.8f, 0.5f);
}

void BuildPumpShotgun(Weapon& gun) {
  gun.Add(Slab({{0, -3.8f}, {0, -0.4f}, {2.5f, 1.2f}, {6, 1.7f}, {21, 1.7f}, {21, -4.2f}}, 3.5f,
               0.7f),
          Trim(Plain(0x565C66, 1.0f)))
      .Paint(Panel({12, -1.2f}, {13, 2.6f}))
      .Paint(Pin({3.4f, -2.8f}))
      .Paint(Pin({9, -3.2f}))
      .Paint({View::Top, {13, -0.5f}, {14, 0.1f}, kSeam, 0, 5, {0, 0.25f}});
  gun.Add(Slab({{0.2f, -0.4f},
                {0.2f, -4},
                {-3, -5.6f},
                {-5.6f, -10},
                {-9, -9},
                {-30, -14},
                {-30, -2.6f},
                {-11, -1.8f},
                {-7, -3}},
               3.8f, 1.0f),
          Trim(kWalnut))
      .Detail(0.7f);
  AddButtPad(gun, -30, -2.6f, -14);
  AddTrigger(gun, 1.0f, -3.8f);
  AddBarrel(gun, {{21, 1.25f}, {66, 1.1f}}, kSteel);
  gun.Add(Box({0, 1.45f, 43.5f}, {0.8f, 0.6f, 45}, 0.1f), kBlackSteel)
      .Paint(Slots({24, 1.3f}, {2.2f, 0.3f}, 12, 3.5f));
  gun.Add(Lathe({{21, 1.15f}, {56, 1.15f}, {56.2f, 1.4f}, {58.5f, 1.3f}}, -2.7f, 8), kBlackSteel);
  gun.Add(Box({0, -1.3f, 54}, {1.6f, 3, 1.6f}), kSteel);
  gun.Add(Box({-2, -1.3f, 12}, {0.7f, 3, 10.4f}, 0.2f), kPolymer);
  for (float z : {8.4f, 10.8f, 13.2f, 15.6f}) {
    gun.Add(Stack({{-4.6f, 1, 1, z, -3}, {1.2f, 1, 1, z, -3}}, 8), Plain(0xB42A20, 0.4f))
        .Paint(Slots({z, 1.5f}, {3, 3}, 1, 0, kBrass.color))
        .Paint(Slots({z, -1.8f}, {4, 2}, 1, 0, kPolymer.color))
        .Paint({View::Top, {z, -3}, Vec2(0.6f), kSeam, 0.3f});
  }
  AddNotchSight(gun, 19.5f, 1.6f, 2.7f);
  AddPostSight(gun, 64.5f, 2.7f, 2.7f, false);
  gun.Select(kAction);
  gun.Add(Lathe({{28, 1.7f}, {29.5f, 2.45f}, {44.5f, 2.35f}, {46, 1.7f}}, -2.4f), Trim(kWalnut))
      .Paint(Slots({31, -2.4f}, {0.35f, 9}, 12, 1.1f, kSeam));
  gun.Select(kMagazine, kMagazine);
  gun.Add(Rod(11, 17, 1, -2.6f, 8), Plain(0xB42A20, 0.4f))
      .Paint(Slots({11, -2.6f}, {3, 5}, 1, 0, kBrass.color));
  gun.AddMarkers(66, 14);
  gun.action = Action::Pump;
  gun.hip = {15.0f, -9.0f, 32.0f};
  gun.eye = {0.0f, 2.7f, -10.0f};
  gun.right = TriggerGrasp({0, -8.2f, -3.0f}, 26.0f);
  gun.left = CradleGrasp({0, -2.4f, 35}, 2.3f);
  gun.skin = Patterned(Pattern::Tiger, 0xE07C1C, 0x201812, 0xF0B050, 0.8f, 0.5f);
}

void BuildAutomaticShotgun(Weapon& gun) {
  const Finish body = Trim(Plain(0x56624A, 0.55f));
  gun.Add(Slab({{-6, -3.8f},
                {-6, 1.2f},
                {-4, 2.6f},
                {22, 2.6f},
                {22, -3.8f},
                {19.5f, -5.8f},
                {9.5f, -5.8f},
                {9, -3.8f}},
               4.6f, 0.6f),
          body)
      .Paint(Slots({11, 0.9f}, {14, 0.7f}, 1, 0))
      .Paint(Panel({14.5f, -3}, {8, 3}))
      .Paint(Pin({-3.5f, -2.2f}))
      .Paint(Pin({2, -2.2f}, 1.1f));
  gun.Add(Box({0, -0.7f, 33}, {4.9f, 6.2f, 22}, 1.2f), Trim(kBlackSteel))
      .Paint(Slots({24.5f, 0.5f}, Vec2(1.2f), 8, 2.4f))
      .Paint(Slots({25, -2}, {3, 0.7f}, 5, 4));
  AddBarrel(gun, {{44, 1.35f}, {51, 1.35f}, {51.3f, 1.9f}, {57, 1.9f}, {57.3f, 1.6f}}, kSteel);
  gun.solids.back().Paint(Slots({52.6f, 0}, {0.7f, 1.8f}, 3, 1.5f));
  gun.Add(Slab({{-6, 1.2f}, {-6, -3.6f}, {-14, -4.6f}, {-27, -10.5f}, {-27, 1.2f}}, 4.2f, 0.9f),
          body)
      .Detail(0.6f)
      .Paint(Panel({-20, -2.6f}, {10, 3.6f}));
  AddButtPad(gun, -27, 1.2f, -10.5f);
  AddPistolGrip(gun, kRubber);
  AddRail(gun, -3, 43, 2.5f);
  AddMagazine(gun, {14.5f, -4}, {3.4f, 18, 8}, 24, kPolymer);
  AddCockingHandle(gun, {-3.0f, 0.9f, 17});
  AddRingSight(gun, -1, 3.3f, 5.6f);
  AddPostSight(gun, 41, 3.3f, 5.6f, false);
  gun.AddMarkers(57.5f, 13);
  gun.action = Action::Heavy;
  gun.eye = {0.0f, 5.6f, -16.0f};
  gun.left = CradleGrasp({0, -1.3f, 32}, 2.5f);
  gun.skin = Patterned(Pattern::Marble, 0x2A2224, 0xFF6A1C, 0x5A1C14, 1.0f, 0.5f);
}

}  // namespace bake::weapons
