/*
 * Models a clothed person out of stacked slices and hands the pieces to a Tailor, which adds them
 * to one form of the figure and ties their points to bones. AddBody goes from head to legs for a
 * single form, and the choice between detailed and simple shapes rests on Tailor::near(). Heights
 * are absolute: slices, painted marks and bone bindings share one y scale, so a joint that moves
 * must move in all three. Arms and legs are modelled once, for the right side around x = 0, and
 * mirrored when worn.
 */
#include "bake/people/Body.h"

namespace bake::people {
namespace {

constexpr Finish kGlove = Cloth(0x34302B);
constexpr Finish kMask = Cloth(0x2C2D30);

/// Limbs hang close to the trunk at rest only, so they must not shade it.
enum ShadeGroup { kTrunkShade, kArmShade, kLegShade = kArmShade + 2 };

// The tilt flips together with x, or both brows would slope the same way: {3.4, 170.6} at 12
// degrees is repeated as {-3.4, 170.6} at -12.
void PaintPair(Solid& solid, Mark mark) {
  solid.Paint(mark);
  mark.center.x = -mark.center.x;
  mark.tilt = -mark.tilt;
  solid.Paint(mark);
}

// The marks rely on the heights of the head that AddHead stacks. A masked head has the mask's
// finish all over, so skin is painted back as a strip from 166.9 to 171.5, before the eyes that
// belong on it.
void PaintFace(Solid& head, const Physique& physique) {
  const Color hair = physique.hair;
  const Color shadow = Color::Hex(0x4A2416, 0.35f);
  if (physique.face == Face::Masked) {
    head.Paint({View::Front, {0, 169.2f}, {12.6f, 4.6f}, physique.skin.color, 2.0f});
  } else {
    head.Paint({View::Side, {-8, 172}, {15, 20}, hair, 5.0f, 1, {}, 0, 0, 0.4f});
    head.Paint({View::Side, {0, 178}, {30, 8}, hair, 1.0f, 1, {}, 0, 0, 0.4f});
    head.Paint({View::Side, {1.5f, 172}, {3.2f, 10}, hair, 1.0f, 1, {}, 0, 0, 0.4f});
    // Shaven and moustached faces keep a faint shadow of 0.2 as well.
    const float stubble = physique.face == Face::Beard ? 0.92f : 0.2f;
    head.Paint(
        {View::Front, {0, 158.6f}, {20, 9.6f}, hair.WithAlpha(stubble), 2.0f, 1, {}, 0, 0, 0.7f});
    head.Paint({View::Front, {0, 161.0f}, {4.4f, 1.2f}, Color::Hex(0x9A5546, 0.85f), 0.6f});
    head.Paint({View::Front, {0, 161.3f}, {4.8f, 0.35f}, Color::Hex(0x3A1812), 0.15f});
  }
  if (physique.face == Face::Moustache) {
    PaintPair(head, {View::Front, {1.6f, 162.5f}, {3.8f, 1.4f}, hair, 0.6f, 1, {}, -14.0f});
  }
  PaintPair(head, {View::Front, {3.3f, 169.1f}, {4.4f, 2.6f}, shadow, 1.3f, 1, {}, 0, 0, 0.7f});
  PaintPair(head, {View::Front, {3.3f, 168.8f}, {2.8f, 1.1f}, Color::Hex(0xE6DED2), 0.55f});
  PaintPair(head, {View::Front, {3.2f, 168.85f}, {1.2f, 1.2f}, Color::Hex(0x241A14), 0.6f});
  PaintPair(head, {View::Front, {3.3f, 169.4f}, {3.1f, 0.35f}, Color::Hex(0x2A1A12), 0.15f});
  // Follows the uniform, not the role: soldiers get brows at 12 degrees, people in plain clothes
  // the opposite slope.
  const float frown = physique.uniform ? 12.0f : -9.0f;
  PaintPair(head, {View::Front, {3.4f, 170.6f}, {4.0f, 0.9f}, hair, 0.4f, 1, {}, frown});
}

void AddHead(Tailor& tailor, const Physique& physique) {
  const Finish& skin = physique.face == Face::Masked ? kMask : physique.skin;
  const std::vector<Slice> near{{156.4f, 3.4f, 3.2f, 6.0f}, {159.5f, 6.6f, 7.6f, 2.8f},
                                {165, 7.9f, 9.7f, 1.2f},    {171, 8.2f, 10.2f, 0.7f},
                                {176.5f, 7.1f, 9.0f, 0.4f}, {179.8f, 3.6f, 5.0f}};
  // Picked from the near slices by index, so the two outlines agree at 156.4, 165, 171 and 179.8.
  // Inserting or reordering a near slice changes the distant head too.
  const std::vector<Slice> far{near[0], near[2], near[3], near[5]};
  Solid head = Stack(tailor.near() ? near : far, tailor.Sides(10), 0.12f);
  PaintFace(head, physique);
  tailor.Wear(head.Soft().Detail(2.6f), skin, kHead);
  // Wear ties the neck wholly to the head; the Bind after it replaces that with a blend from chest
  // to head, so the neck bends when the head turns. Its ends, at 149 and 162, are hidden in the
  // shirt and the head.
  tailor
      .Wear(Stack({{149, 6.2f, 6.2f, -0.5f}, {162, 5.4f, 5.8f}}, tailor.Sides(6)).Open(), skin,
            kHead)
      .Bind({{150, kChest}, {160, kHead}});
  tailor.Trinket(
      Stack({{163.7f, 1.9f, 2.6f, 10.4f}, {165, 1.7f, 3.0f, 10.6f}, {169.8f, 0.8f, 1, 10}}, 4)
          .Soft(),
      skin, kHead);
  // A mask covers the ears, so what comes after this line is for bare heads only.
  if (physique.face == Face::Masked) return;
  for (float x : {-8.4f, 8.4f}) {
    tailor.Trinket(Box({x, 167.3f, -0.4f}, {1.4f, 4.6f, 2.6f}).Soft(), skin, kHead);
  }
}

void AddTrunk(Tailor& tailor, const Physique& physique) {
  const int sides = tailor.Sides(10);
  Solid shirt = Stack({{100, 16.0f, 11.0f},
                       {112, 15.8f, 11.0f, 0.3f},
                       {130, 18.2f, 12.4f, 0.8f},
                       {143, 19.5f, 11.2f},
                       {149.5f, 16.0f, 8.0f, -0.8f},
                       {154, 6.5f, 6.0f, -1.0f}},
                      sides, 0.3f);
  shirt.Paint({View::Front, {0, 126}, {0.5f, 52}, kSeam});
  shirt.Paint({View::Front, {1.1f, 108}, {1, 1}, kSeam, 0.5f, 6, {0, 7.5f}});
  PaintPair(shirt, {View::Front, {9, 135}, {8.5f, 9}, kSeam.WithAlpha(0.08f), 1, 1, {}, 0, -0.6f});
  tailor.WearOnTrunk(shirt.Open(), physique.shirt);
  tailor.WearOnTrunk(
      Stack({{83, 8, 6}, {90, 17.8f, 12.0f, -0.6f}, {101, 16.2f, 11.2f}}, sides, 0.3f),
      physique.trousers);
  if (!tailor.near()) return;
  // Shirt and trousers meet at 100 to 101. The belt is about one unit wider than both and hides
  // the joint; the distant form does without it.
  tailor.WearOnTrunk(Stack({{98.5f, 17.2f, 12.2f}, {103, 16.8f, 11.9f}}, sides, 0.3f), kLeather)
      .Paint({View::Front, {0, 100.7f}, {5, 3.6f}, Color::Hex(0xA9A08A), 0.5f});
  tailor.Wear(Stack({{150, 9.2f, 8.8f, -0.3f}, {156, 7.2f, 7.2f, -0.9f}}, 8).Open(), physique.shirt,
              kChest);
}

void AddArms(Tailor& tailor, const Physique& physique) {
  const int sides = tailor.Sides(7);
  const auto arm = [&](const std::vector<Slice>& slices) {
    // Bulk widens x and z but leaves the heights alone, as WearOnArms binds by height. At 1.15 the
    // biceps grow from 5.8 to 6.67.
    Solid solid = Stack(slices, sides).Stretch({physique.bulk, 1.0f, physique.bulk}).Soft();
    // Rolled sleeves pass through here twice, for cloth and for forearm. The badge at 139 shows on
    // the sleeve alone, as the forearm ends at 121.
    if (physique.uniform)
      solid.Paint({View::Side, {0, 139}, {4.6f, 4.6f}, kFactionRed.color, 0.4f, 1, {}, 45});
    return solid;
  };
  const Slice top{149.6f, 4.4f, 4.6f, 0, -3.6f}, shoulder{144, 6.6f, 7.0f, 0, -0.8f},
      biceps{131, 5.8f, 6.4f};
  const Slice elbow{119, 5.0f, 5.3f}, forearm{111, 5.0f, 5.2f}, wrist{89, 3.1f, 3.3f};
  if (physique.sleeves == Sleeves::Rolled) {
    tailor.WearOnArms(arm({{119, 5.9f, 6.2f}, biceps, shoulder, top}), physique.shirt);
    // The forearm goes on to 121, two units up inside the wider sleeve that starts at 119, so no
    // gap opens at the elbow.
    tailor.WearOnArms(arm({wrist, {110, 4.7f, 4.9f}, {121, 4.4f, 4.6f}}).Open(), physique.skin);
  } else {
    const Finish& finish = physique.sleeves == Sleeves::Long ? physique.shirt : physique.skin;
    tailor.WearOnArms(tailor.near()
                          ? arm({wrist, {95, 4.2f, 4.3f}, forearm, elbow, biceps, shoulder, top})
                          : arm({wrist, {116, 5.6f, 5.8f}, shoulder, top}),
                      finish);
  }
  const Finish& hand = physique.gloves ? kGlove : physique.skin;
  // The box spans 77 to 89 and so meets the wrist slice at 89.
  if (!tailor.near()) return tailor.WearOnArms(Box({0, 83, 0}, {5.5f, 12, 8}), hand);
  Solid fist = Stack({{76.4f, 2.0f, 3.4f, 0, -2.2f},
                      {80, 3.0f, 4.6f, 0, -0.6f},
                      {85.5f, 2.4f, 4.2f},
                      {90, 2.5f, 3.0f}},
                     6, 0.5f);
  fist.Paint({View::Side, {-2.1f, 78.5f}, {0.35f, 5.5f}, kSeam, 0, 3, {2.1f, 0}});
  tailor.WearOnArms(fist, hand);
  // The thumb points to negative x, which is towards the body on the right hand; mirroring keeps
  // it on the inner side of the left.
  tailor.WearOnArms(Tube({{{-1, 87, 2.6f}, 1.9f}, {{-3.2f, 80.5f, 5.0f}, 1.2f}}, 4), hand);
}

void AddLegs(Tailor& tailor, const Physique& physique) {
  const float hem = physique.uniform ? 22.0f : 9.0f;
  const Slice ankle{hem, 5.4f, 5.8f, -0.4f}, knee{50, 6.9f, 7.4f, 0.8f},
      hip{95, 7.8f, 10.4f, 0, -1.2f};
  const std::vector<Slice> near{ankle, {27, 6.7f, 7.2f, -0.7f}, {43, 6.7f, 7.4f, -0.4f},
                                knee,  {57, 7.4f, 8.0f, 0.6f},  {78, 9.1f, 10.2f, 0.3f},
                                hip};
  Solid leg = Stack(tailor.near() ? near : std::vector{ankle, knee, hip}, tailor.Sides(8),
                    tailor.near() ? 0.1f : 0.6f);
  if (physique.uniform) {
    leg.Paint({View::Side, {0.5f, 69}, {11, 14}, kSeam.WithAlpha(0.1f), 1.2f, 1, {}, 0, -0.8f});
    leg.Paint({View::Side, {0.5f, 72}, {11, 0.6f}, kSeam});
  }
  tailor.WearOnLegs(leg.Open().Soft(), physique.trousers);

  // The shaft ends two units above the hem, inside the trouser leg. Slices are listed upwards, so
  // it has to stay above the boot's 10.5: the lower hem of 9 gives 11, which just fits.
  const float shaft = hem + 2.0f;
  Solid boot = tailor.near()
                   ? Stack({{0, 5.6f, 14.2f, 6},
                            {3, 5.7f, 14.4f, 6},
                            {7, 5.0f, 12.6f, 4.8f},
                            {10.5f, 4.6f, 6.8f, 0.4f},
                            {shaft, 5.2f, 5.8f, -0.4f}},
                           8, 0.3f)
                   : Stack({{0, 5.6f, 14, 6}, {9, 4.8f, 7, 0.4f}, {shaft, 5.2f, 5.8f}}, 4, 1.0f);
  boot.Paint({View::Side, {6, 1}, {40, 3.2f}, Color::Hex(0x17140F)});
  // Seven laces, from 8.5 to 20.5. A boot with its shaft at 24 shows them all, a shoe ending at 11
  // only the first two.
  boot.Paint({View::Front, {0, 8.5f}, {4, 0.6f}, Color::Hex(0x8A7A5C), 0, 7, {0, 2}});
  tailor.WearOnLegs(boot, kLeather);
}

}  // namespace

Tailor::Tailor(Figure& figure, int node) : figure_(figure), node_(node) {}

// Returns the solid as the figure holds it, so callers can still paint it or bind it anew. Select
// has to come before Add, as it sets the node and shade group that the solid goes to.
Solid& Tailor::Wear(Solid solid, const Finish& finish, int bone) {
  figure_.Select(node_, kTrunkShade);
  return figure_.Add(std::move(solid), finish).Bind(bone);
}

// Replaces the single chest binding by a blend over height: a point at 120 lies midway between
// waist and chest.
Solid& Tailor::WearOnTrunk(Solid solid, const Finish& finish) {
  return Wear(std::move(solid), finish, kChest)
      .Bind({{101, kPelvis}, {112, kWaist}, {128, kChest}});
}

void Tailor::WearOnArms(const Solid& solid, const Finish& finish) {
  for (int side : {kLeftSide, kRightSide}) {
    const int arm = OnSide(kUpperArm, side);
    figure_.Select(node_, kArmShade + side);
    // Both sides are first moved to the right arm's x and then stretched by their outward sign,
    // which mirrors shape and offset together. Stretching first would leave the left arm on the
    // right. The bones at arm + 1 and arm + 2 must directly follow the upper arm in the skeleton.
    // Equal bones at 93 and 110 keep the forearm stiff, while 110 to 122 bends as the elbow.
    figure_.Add(solid, finish)
        .Move(kRight * figure_.nodes[OnSide(kUpperArm, kRightSide)].position.x)
        .Stretch({Outward(side), 1.0f, 1.0f})
        .Bind(
            {{88, arm + 2}, {93, arm + 1}, {110, arm + 1}, {122, arm}, {146, arm}, {156, kChest}});
  }
}

void Tailor::WearOnLegs(const Solid& solid, const Finish& finish) {
  for (int side : {kLeftSide, kRightSide}) {
    const int thigh = OnSide(kThigh, side);
    figure_.Select(node_, kLegShade + side);
    Solid& worn = figure_.Add(solid, finish);
    worn.Move(kRight * figure_.nodes[OnSide(kThigh, kRightSide)].position.x)
        .Stretch({Outward(side), 1.0f, 1.0f})
        .Bind({{10, thigh + 2},
               {18, thigh + 1},
               {43, thigh + 1},
               {57, thigh},
               {82, thigh},
               {100, kPelvis}});
    // Front marks are placed by x, and were painted around x = 0, so they have to follow the leg
    // to its own side. Side marks are placed by z and can stay. WearOnArms has no such step: paint
    // arms from the side.
    for (Mark& mark : worn.marks) {
      if (mark.view == View::Front) mark.center.x += figure_.nodes[thigh].position.x;
    }
  }
}

// Returns nothing, unlike Wear, because on the distant form there is no solid to return.
void Tailor::Trinket(Solid solid, const Finish& finish, int bone) {
  if (near()) Wear(std::move(solid), finish, bone);
}

void AddBody(Tailor& tailor, const Physique& physique) {
  AddHead(tailor, physique);
  AddTrunk(tailor, physique);
  AddArms(tailor, physique);
  AddLegs(tailor, physique);
}

}  // namespace bake::people
