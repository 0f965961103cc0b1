#include "bake/weapons/Armoury.h"
#include "bake/weapons/Fittings.h"

namespace bake::weapons {
namespace {

/// A pressed receiver under a round dust cover, with the gas tube above the barrel.
void AddPressedAction(Weapon& gun, const Finish& metal) {
  gun.Add(Slab({{-5, 0.9f}, {22, 0.9f}, {22, -3}, {8, -3.6f}, {-5, -4}}, 3.5f, 0.25f), Trim(metal))
      .Paint(Panel({13, -1.6f}, {4, 1.3f}))
      .Paint(Pin({3, -2.4f}))
      .Paint(Pin({6, -1.8f}))
      .Paint(Pin({-3.4f, -0.8f}))
      .Paint(Pin({-2.2f, -2.8f}))
      .Paint(Pin({19.4f, -0.6f}))
      .Paint(Pin({20.6f, -1.9f}));
  gun.Add(Lathe({{-5, 0.9f}, {-3.2f, 1.8f}, {17, 1.8f}}, 1.3f, 12), Trim(metal))
      .Paint(Slots({-1, 1.5f}, {0.3f, 9}, 4, 4.6f, kSeam));
  gun.Add(Box({0, 1.6f, -4.7f}, {0.9f, 0.9f, 1.2f}, 0.15f), kBrightSteel);
  gun.Add(Slab({{17, 0.9f}, {17, 3.1f}, {23, 3.6f}, {24, 0.9f}}, 2.7f, 0.3f), kSteel)
      .Paint(Pin({22, 2.5f}));
  gun.Add(Rod(36, 45, 0.85f, 2.3f, 8), kSteel);
  gun.Add(Slab({{44, -0.8f}, {44, 3.2f}, {45.6f, 3.2f}, {48, 0.6f}, {48, -0.8f}}, 1.9f, 0.35f),
          kSteel);
  AddCockingHandle(gun, {-2.3f, 0.5f, 14});
  gun.left = CradleGrasp({0, -1.0f, 30}, 2.2f);
}

/// Forged upper and lower receivers, in line with the stock.
void AddForgedAction(Weapon& gun, const Finish& metal) {
  gun.Add(Slab({{-4, -1.2f}, {-4, 1.6f}, {-2.6f, 2.2f}, {16, 2.2f}, {16, -1.2f}}, 3.1f, 0.75f),
          Trim(metal))
      .Paint(Panel({7, 0.3f}, {13, 0.7f}));
  gun.Add(Slab({{-4.2f, -1.2f},
                {15.6f, -1.2f},
                {15.4f, -6.4f},
                {8.6f, -7.4f},
                {8.4f, -4},
                {-1.5f, -4}},
               2.9f, 0.3f),
          Trim(metal))
      .Paint(Panel({12, -4}, {4.4f, 3}))
      .Paint(Pin({14.6f, -1.9f}))
      .Paint(Pin({-2, -1.9f}))
      .Paint(Pin({4.6f, -3}, 0.4f));
  gun.Add(Box({-1.6f, -2.5f, 1.4f}, {0.5f, 0.6f, 2.4f}, 0.12f), kBrightSteel);
  gun.Add(Box({-1.6f, -1.6f, 7.8f}, {0.5f, 2.2f, 0.9f}, 0.12f), kBlackSteel);
  gun.Add(Lathe({{16, 1.8f}, {16.3f, 2.5f}, {17.6f, 2.2f}}, 0), kSteel);
  gun.Select(kAction);
  gun.Add(Box({0, 1.8f, -4.3f}, {4.2f, 0.6f, 1.1f}, 0.2f), kSteel);
  gun.Select(kGun);
  gun.actionHold = {-1.5f, 1.8f, -3.0f};
  gun.left = CradleGrasp({0, -0.5f, 27}, 2.4f);
  gun.hip.y = -11.8f;
}

}  // namespace

void BuildWoodenRifle(Weapon& gun) {
  AddPressedAction(gun, kSteel);
  gun.Add(Slab({{22, 1}, {37, 1}, {37, -2.2f}, {27, -2.8f}, {24, -3.7f}, {22, -3.2f}}, 4.2f, 0.9f),
          Trim(kRedWood))
      .Paint(Panel({30, -0.6f}, {9, 0.9f}));
  gun.Add(Lathe({{24, 1.4f}, {25, 1.7f}, {35, 1.6f}, {36.5f, 1.2f}}, 2.1f), Trim(kRedWood));
  gun.Add(Box({0, 0.4f, 37.3f}, {3.4f, 5.4f, 1}, 0.8f), kSteel);
  gun.Add(Slab({{-5, 0.4f}, {-5, -3.9f}, {-28, -11.5f}, {-28, -1}, {-13, -0.2f}, {-10, -0.9f}},
               3.7f, 0.9f),
          Trim(kRedWood))
      .Detail(0.6f);
  AddButtPad(gun, -28, -1, -11.5f);
  AddPistolGrip(gun, kRedWood);
  AddBarrel(gun, {{37, 0.85f}, {57, 0.8f}, {57.2f, 1.1f}, {62, 1.05f}}, kSteel);
  gun.Add(Rod(37, 57, 0.28f, -1.5f, 4), kBrightSteel);
  AddMagazine(gun, {12.6f, -2}, {2.6f, 22, 6.4f}, 48, Plain(0x4A4038, 0.8f));
  AddNotchSight(gun, 18, 3.0f, 4.8f);
  AddPostSight(gun, 57.5f, -1.8f, 4.8f, true);
  gun.AddMarkers(62, 12);
  gun.eye = {0.0f, 4.8f, -13.0f};
  gun.skin = Patterned(Pattern::Tiger, 0xB8261E, 0x1C1618, 0xE0602C, 0.8f, 0.6f);
}

void BuildDrumRifle(Weapon& gun) {
  const Finish plum = Trim(Plain(0x5C3038, 0.5f));
  AddPressedAction(gun, kBlackSteel);
  gun.Add(Box({0, 0.2f, 31}, {4.4f, 6.4f, 17}, 1.0f), plum)
      .Paint(Slots({25, 1.6f}, {2, 0.7f}, 5, 3))
      .Paint(Slots({25, -1.2f}, {0.3f, 1.8f}, 12, 1.1f, kSeam));
  AddRail(gun, 1, 16, 3.0f);
  AddRail(gun, 24, 39, 3.3f);
  gun.Add(Tube({{{0, -0.4f, -5}, 1}, {{0, -0.8f, -27}, 1}}), plum);
  gun.Add(Tube({{{0, -3, -5}, 0.8f}, {{0, -9.6f, -27}, 0.8f}}), plum);
  AddButtPad(gun, -26.5f, 0.6f, -11);
  AddPistolGrip(gun, plum);
  AddBarrel(gun, {{39, 0.9f}, {51, 0.9f}, {51.3f, 1.4f}, {58, 1.4f}, {58.3f, 1.1f}}, kSteel);
  gun.solids.back().Paint(Slots({53, 0}, {0.8f, 1.4f}, 3, 1.7f));
  gun.Select(kMagazine, kMagazine);
  gun.Add(Box({0, -5, 12.8f}, {2.6f, 6, 6.4f}, 0.3f), kSteel);
  gun.Add(Lathe({{-3.5f, 2}, {-3.3f, 6.2f}, {-3, 6.5f}, {3, 6.5f}, {3.3f, 6.2f}, {3.5f, 2}}, 0, 14)
              .Turn(Euler(0, 90, 0))
              .Move({0, -12, 15}),
          Trim(kSteel))
      .Paint({View::Side, {15, -12}, Vec2(9.5f), kSeam.WithAlpha(0.2f), 4.75f, 1, {}, 0, 0.4f})
      .Paint(Pin({15, -12}, 2.4f));
  gun.Select(kGun);
  AddDotSight(gun, 7, 3.8f, 6.4f);
  gun.AddMarkers(58.5f, 12);
  gun.magazineHold = {-2.0f, -13.0f, 15.0f};
  gun.eye = {0.0f, 6.4f, -12.0f};
  gun.hip.y = -12.0f;
  gun.skin = Patterned(Pattern::Marble, 0xC89A28, 0x5E400E, 0xF0D068, 0.7f, 1.0f);
}

void BuildCarbine(Weapon& gun) {
  const Finish metal = Plain(0x4C525A, 0.9f);
  AddForgedAction(gun, metal);
  gun.Add(Slab({{-2.6f, 2.1f},
                {-2.6f, 4.8f},
                {12, 4.5f},
                {14.6f, 2.1f},
                {12, 2.1f},
                {11, 3.6f},
                {2, 3.7f},
                {1.4f, 2.1f}},
               1.9f, 0.25f),
          Trim(metal))
      .Paint(Pin({-0.6f, 3.3f}, 1.3f));
  gun.Add(Lathe({{17.6f, 2.3f}, {18, 2.65f}, {35, 2.3f}, {35.3f, 1.9f}}, 0, 12), Trim(kPolymer))
      .Paint(Slots({19.5f, 0}, {0.3f, 9}, 12, 1.3f))
      .Paint({View::Top, {20.2f, 0}, Vec2(0.8f), kHole, 0.4f, 6, {2.6f, 0}});
  AddBarrel(gun,
            {{35, 0.95f}, {44, 0.95f}, {44.3f, 0.75f}, {51, 0.8f}, {51.2f, 1.1f}, {55.5f, 1.1f}},
            kSteel);
  gun.solids.back().Paint(Slots({53.6f, 0}, {2.6f, 0.4f}, 1, 0));
  AddTelescopicStock(gun, Trim(kPolymer));
  AddPistolGrip(gun, kPolymer);
  AddMagazine(gun, {12, -3}, {2.3f, 18, 6}, 18, Plain(0x6C7278, 0.8f));
  AddRingSight(gun, -1, 4.7f, 6.2f);
  AddPostSight(gun, 39, -1.2f, 6.2f, false);
  gun.AddMarkers(55.5f, 9);
  gun.eye = {0.0f, 6.2f, -15.0f};
  gun.skin = Patterned(Pattern::Camo, 0x6E8444, 0x28321E, 0xB0A468, 0.7f, 0.4f);
}

void BuildDesertCarbine(Weapon& gun) {
  const Finish tan = Plain(0xA68E62, 0.5f);
  AddForgedAction(gun, tan);
  gun.Add(Box({0, 0, 30.5f}, {4.3f, 4.6f, 26}, 1.1f), Trim(tan))
      .Paint(Slots({20.5f, 0}, {2.8f, 0.9f}, 6, 4));
  AddRail(gun, -2.6f, 43, 2.2f);
  AddBarrel(gun, {{43, 0.9f}, {46, 0.9f}, {46.3f, 1.9f}, {61, 1.9f}, {61.4f, 1.5f}}, kBlackSteel);
  gun.solids.back().Paint(Slots({47.5f, 0}, {0.25f, 6}, 4, 0.7f));
  gun.Add(
      Lathe({{35, 0.9f}, {41, 0.9f}, {42, 1.35f}, {44.5f, 1.35f}}, 0.4f, 8).Move(kRight * -3.1f),
      kBlackSteel);
  gun.Add(Slab({{36, -2.2f}, {41, -2.2f}, {40.6f, -6}, {39.2f, -6}}, 2.4f, 0.5f), kPolymer);
  AddTelescopicStock(gun, Trim(tan));
  AddPistolGrip(gun, kRubber);
  AddMagazine(gun, {12, -3}, {2.5f, 19, 6.2f}, 22, kPolymer);
  AddReflexSight(gun, 6, 3.0f, 6.2f);
  gun.AddMarkers(61.5f, 9);
  gun.eye = {0.0f, 6.2f, -12.0f};
  gun.skin = Patterned(Pattern::Splinter, 0x5E3A9C, 0x1E1830, 0x34C4D0, 0.7f, 0.6f);
}

}  // namespace bake::weapons
