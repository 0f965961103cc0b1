/*
 * Lists the kinds of people in a table and builds a figure from one entry. BuildPerson lays down
 * the skeleton, adds a near and a distant form, and runs the same body and dress functions over
 * both, with the Tailor dropping detail for the distant one. Equipment and motions are added once,
 * after the forms. A new kind needs a table entry and a dress function, while equipment is
 * optional.
 */
#include "bake/people/Cast.h"

#include "bake/people/Arms.h"
#include "bake/people/Gear.h"

namespace bake::people {
namespace {

// Ends the near form's range and starts the distant one's, so the two meet without a gap or an
// overlap.
constexpr float kDistantFrom = 22.0f;  ///< Metres.
constexpr float kDistantTo = 2000.0f;

constexpr Finish kKhaki = Patterned(Pattern::Camo, 0xB49C6C, 0x8A744A, 0xCDBB8E, 2.2f);
constexpr Finish kWoodland = Patterned(Pattern::Camo, 0x7C8652, 0x4C5634, 0xA39A68, 2.2f);
constexpr Finish kUrban = Patterned(Pattern::Splinter, 0x72879C, 0x4C5C70, 0xA2B0BC, 2.4f);
constexpr Finish kStraw = Patterned(Pattern::Tiger, 0xB4B060, 0x6E6A34, 0xD8CC84, 1.6f);
constexpr Finish kBrown = Cloth(0x6E6250);
constexpr Finish kOrange = Cloth(0xF0821E);
constexpr Finish kCream = Cloth(0xE6DEC6);
constexpr Finish kCrimson = Cloth(0x8E222C);
constexpr Finish kWebbing = Cloth(0x4C5036);
constexpr Finish kArmour = Plain(0x323C4A, 0.35f);
constexpr Finish kPale = Plain(0xD4A27E);
constexpr Finish kDark = Plain(0x8A5C3E);
constexpr Color kFair = Color::Hex(0x9A6A30);

// Like the other dress functions, this runs once for each form, so it must give the same outfit
// both times and leave the level of detail to the tailor.
void DressInfantry(Tailor& tailor) {
  WearHelmet(tailor, kOlivePaint);
  WearScarf(tailor, kFactionRed);
  WearVest(tailor, kWebbing);
  WearPouches(tailor, Cloth(0x686A46));
}

void DressVeteran(Tailor& tailor) {
  WearBeret(tailor, kFactionRed);
  WearVest(tailor, Cloth(0x5E4A34));
  WearPouches(tailor, Cloth(0x9A8458));
}

void DressRaider(Tailor& tailor) {
  WearScarf(tailor, kFactionRed);
  WearVest(tailor, Cloth(0x3C3C38));
  WearPouches(tailor, kWebbing);
  WearPack(tailor, kWebbing);
}

void DressTrooper(Tailor& tailor) {
  WearHelmet(tailor, kArmour);
  WearGoggles(tailor, Color::Hex(0xFFA82E));
  WearVest(tailor, kArmour);
  WearPads(tailor, kArmour);
}

void DressSergeant(Tailor& tailor) {
  WearHelmet(tailor, Plain(0xB4BEC6, 0.4f));
  WearVest(tailor, kArmour);
  WearPads(tailor, Plain(0x9AA6B0, 0.4f));
}

void DressBomber(Tailor& tailor) {
  WearGasMask(tailor);
  WearVest(tailor, Cloth(0x2C2A28));
  WearCharges(tailor);
}

void DressRocketeer(Tailor& tailor) {
  WearFieldCap(tailor, kWebbing);
  WearEarDefenders(tailor);
  WearSash(tailor, kLeather, 52.0f);
  WearSpareRockets(tailor);
}

void DressGunner(Tailor& tailor) {
  tailor.Wear(HeadBand(174.2f, 4.0f, tailor.Sides(10)), kFactionRed, kHead);
  for (float tilt : {-52.0f, 52.0f}) {
    // Unit vector along the tilted belt. The marks start 28 units before the belt's middle and go
    // on in steps of 2: at 52 degrees the first is near {-17.2, 106.4} and the last, the 28th,
    // lies 26 past the middle. The middle, {0, 128.5}, is the point that WearSash turns the belt
    // around, so the two must change together.
    const Vec2 along{std::cos(tilt * kDegToRad), std::sin(tilt * kDegToRad)};
    // The belt is put on once, in the loop's initialiser, and then painted from both views.
    for (Solid& belt = WearSash(tailor, kBrass, tilt); View view : {View::Front, View::Back}) {
      belt.Paint(
          {view, Vec2(0, 128.5f) - along * 28.0f, {0.7f, 9}, kHole, 0, 28, along * 2.0f, tilt});
    }
  }
}

void DressSniper(Tailor& tailor) {
  WearHood(tailor, kStraw);
  WearGoggles(tailor, Color::Hex(0x7CE0F0));
  WearCape(tailor, kStraw);
  WearScarf(tailor, kFactionRed);
}

void DressBoss(Tailor& tailor) {
  WearPeakedCap(tailor, kCream);
  WearGoggles(tailor, Color::Hex(0x50402A));
  WearGreatcoat(tailor, kCrimson);
  WearSash(tailor, Cloth(0xE0B040), 52.0f);
}

void DressClerk(Tailor& tailor) {
  WearHair(tailor, kFair);
  // A tie, whose z values trace the front of the shirt in AddTrunk: at 130 the shirt reaches 12.4
  // + 0.8 = 13.2, and the tie is centred on 13.2 at 131. A deeper shirt would swallow it.
  tailor.WearOnTrunk(
      Stack({{116, 3, 1, 11.6f}, {131, 2.8f, 1, 13.2f}, {143, 2, 1, 11.4f}, {150, 2, 1, 8.6f}}, 4),
      Cloth(0x2A5A9C));
}

void DressEngineer(Tailor& tailor) { WearHair(tailor, Color::Hex(0x241C18)); }

// Used as equipment, so it is added once, on a node of its own under the head bone, rather than to
// each form. With no Tailor to ask, its ten sides are fixed.
void Blindfold(Figure& figure) {
  figure.Select(figure.AddNode("Blindfold", kHead, figure.nodes[kHead].position), -1);
  figure.Add(HeadBand(169.2f, 4.6f, 10), Cloth(0x2E2C30));
}

// Fields left out keep the defaults of Physique, such as gloves, uniform and long sleeves. Some
// entries go by position, {kUrban, kUrban, kDark} being shirt, trousers and skin, so reordering
// those fields would quietly swap colours. The dress function must be set, as BuildPerson calls it
// unchecked.
constexpr Character kCast[] = {
    {"Rifleman1", Role::Rifleman, {kKhaki, kKhaki}, DressInfantry, GiveRifle},
    {"Rifleman2",
     Role::Rifleman,
     {.shirt = Cloth(0xB08A58),
      .trousers = kWoodland,
      .skin = kPale,
      .face = Face::Moustache,
      .sleeves = Sleeves::Rolled},
     DressVeteran,
     GiveRifle},
    {"Rifleman3",
     Role::Rifleman,
     {.shirt = kBrown, .trousers = kKhaki, .face = Face::Masked},
     DressRaider,
     GiveRifle},
    {"Cover1",
     Role::Rifleman,
     {.shirt = kUrban, .trousers = kUrban, .face = Face::Masked},
     DressTrooper,
     GiveShortArms},
    {"Cover2", Role::Rifleman, {kUrban, kUrban, kDark}, DressSergeant, GiveShortArms},
    {"Bomber",
     Role::Bomber,
     {.shirt = kOrange, .trousers = kOrange, .face = Face::Masked},
     DressBomber,
     nullptr},
    {"Bazooka",
     Role::Bazooka,
     {.shirt = Cloth(0xD4B032), .trousers = kWoodland, .skin = kDark, .sleeves = Sleeves::Rolled},
     DressRocketeer,
     GiveBazooka},
    {"Gunner",
     Role::Gunner,
     {.shirt = Cloth(0x3E4238),
      .trousers = kKhaki,
      .skin = kPale,
      .hair = Color::Hex(0x6A3A1C),
      .face = Face::Beard,
      .sleeves = Sleeves::None,
      .bulk = 1.15f},
     DressGunner,
     GiveMountedGun},
    {"Sniper",
     Role::Sniper,
     {.shirt = kBrown, .trousers = kBrown, .face = Face::Masked},
     DressSniper,
     GiveSniperRifle},
    {"Boss",
     Role::Boss,
     {.shirt = kCrimson,
      .trousers = Cloth(0x33343A),
      .skin = kPale,
      .hair = Color::Hex(0x8E8C88),
      .face = Face::Moustache},
     DressBoss,
     GiveSidearm},
    {"Hostage1",
     Role::Hostage,
     {.shirt = Cloth(0xF0F0EA),
      .trousers = Cloth(0x44618C),
      .skin = kPale,
      .hair = kFair,
      .sleeves = Sleeves::Rolled,
      .gloves = false,
      .uniform = false,
      .bulk = 0.9f},
     DressClerk,
     Blindfold},
    {"Hostage2",
     Role::Hostage,
     {.shirt = Patterned(Pattern::Check, 0xD6EEF4, 0x3E9CC4, 0, 1.5f),
      .trousers = Cloth(0x44618C),
      .skin = kDark,
      .gloves = false,
      .uniform = false,
      .bulk = 0.9f},
     DressEngineer,
     Blindfold},
};

}  // namespace

// The span views a constant array, so it stays valid for the whole run.
std::span<const Character> Cast() { return kCast; }

void BuildPerson(Figure& figure, const Character& character) {
  // Blasts tell gunners and hostages from soldiers by the name of the chest bone.
  const bool soldier = character.role != Role::Gunner && character.role != Role::Hostage;
  // Has to come first: constants such as kHead index figure.nodes directly, so the bones must take
  // their places before other nodes are added.
  AddSkeleton(figure, soldier ? "Bip01_Spine2" : "Bip001 Spine2");
  figure.nodes.push_back({"Body", -1, kZero, {0.0f, kDistantFrom}});
  // The final true marks the form as distant, which is what Tailor::near() reads. The names are
  // looked up again below and must match.
  figure.nodes.push_back({"BodyFar", -1, kZero, {kDistantFrom, kDistantTo}, true});
  for (const char* form : {"Body", "BodyFar"}) {
    Tailor tailor(figure, figure.Find(form));
    AddBody(tailor, character.physique);
    character.dress(tailor);
  }
  if (character.equip) character.equip(figure);
  AddMotions(figure, character.role);
}

}  // namespace bake::people
