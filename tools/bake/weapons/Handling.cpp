#include "bake/weapons/Handling.h"

namespace bake::weapons {
namespace {

/// How far everything is from its place at rest. All but `gun` are in the gun's space.
struct Moment {
  Frame gun;
  Frame magazine;
  Frame action;
  Frame right;
  Frame left;
  bool leftHolds = true;  ///< Otherwise the left hand does not follow the gun.
};

using Script = std::function<Moment(const Weapon&, float)>;

Frame Shift(Vec3 offset, Vec3 angles = kZero) { return {offset, Euler(angles)}; }
const Frame kRest;
const Frame kLowered = Shift({4, -26, -10}, {42, -15, 12});

Pose Arrange(const Weapon& weapon, Moment moment) {
  const Frame carry{kZero, weapon.carry};
  moment.gun = carry.Inverted() * moment.gun * carry;
  if (!moment.leftHolds) moment.left = carry.Inverted() * moment.left * carry;
  Pose pose = weapon.RestPose();
  weapon.Place(pose, kGun, moment.gun);
  pose[kMagazine] = moment.gun * moment.magazine;
  pose[kAction] = moment.gun * moment.action;
  pose[kRightHand] = moment.gun * moment.right * pose[kRightHand];
  pose[kLeftHand] = (moment.leftHolds ? moment.gun : kRest) * moment.left * pose[kLeftHand];
  // Each forearm keeps pointing at its shoulder, out of sight.
  const auto follow = [&](Part arm, Part hand, Vec3 toElbow) {
    const Vec3 shoulder = pose[arm].position + toElbow * 70.0f;
    pose[arm] = {pose[hand].position, FromToRotation(toElbow, shoulder - pose[hand].position)};
  };
  follow(kRightArm, kRightHand, weapon.right.toElbow);
  follow(kLeftArm, kLeftHand, weapon.left.toElbow);
  return pose;
}

void Add(Weapon& weapon, const char* name, float seconds, const Script& script) {
  weapon.motions.push_back({name, seconds, false, [&weapon, script](float t) {
                              return Arrange(weapon, script(weapon, t));
                            }});
}

/// Rises from 0 at `from` to 1 at `peak`, and is back by `to`.
float Pulse(float t, float from, float peak, float to) {
  return Eased<float>(t, {{from, 0.0f}, {peak, 1.0f}, {to, 0.0f}});
}

Frame Kick(float amount) {
  return Shift(Vec3(0, 0.1f, -2.2f) * amount, Vec3(-0.9f, 0, 0.5f) * amount);
}

/// Takes the left hand from its grip to an upright hold at `at`.
Frame LeftHandAt(const Weapon& gun, Vec3 at) {
  return Shift(at, {-20, 15, 0}) * gun.left.frame.Inverted();
}

Moment FireAutomatic(const Weapon& gun, float t) {
  const float kick = Pulse(t, 0.0f, 0.17f, 1.0f);
  Moment moment{.action = Shift(kForward * -4.0f * Pulse(t, 0.0f, 0.17f, 0.6f))};
  moment.gun = Kick(gun.action == Action::Heavy ? 2.4f * kick : kick);
  if (gun.action == Action::Slide)
    moment.gun = Shift(Vec3(0, 0.6f, -2.4f) * kick, {-7.0f * kick, 0, 0});
  return moment;
}

Moment FirePump(const Weapon&, float t) {
  const Frame pump = Shift(kForward * -7.0f * Pulse(t, 0.35f, 0.58f, 0.8f));
  const float tilt = Pulse(t, 0.25f, 0.6f, 1.0f);
  return {.gun = Kick(3.4f * Pulse(t, 0.0f, 0.06f, 0.4f)) * Shift(kZero, Vec3(-4, -2, -7) * tilt),
          .action = pump,
          .left = pump};
}

Moment FireBolt(const Weapon& gun, float t) {
  const float lift = Eased<float>(t, {{0.34f, 0}, {0.44f, 1}, {0.72f, 1}, {0.8f, 0}});
  const float reach = Eased<float>(t, {{0.18f, 0}, {0.34f, 1}, {0.8f, 1}, {0.96f, 0}});
  Moment moment{.action =
                    Shift(kForward * -8.0f * Pulse(t, 0.44f, 0.58f, 0.72f), {0, 0, 55.0f * lift})};
  moment.gun = Kick(3.2f * Pulse(t, 0.0f, 0.05f, 0.3f)) *
               Shift(Vec3(-1, 1, 3) * reach, Vec3(-3, 0, 14) * reach);
  moment.right = Shift(
      (moment.action.At(gun.actionHold) + Vec3(1, -2, -1) - gun.right.frame.position) * reach);
  return moment;
}

Moment ReloadMagazine(const Weapon& gun, float t) {
  const bool pistol = gun.action == Action::Slide;
  const Frame shown =
      pistol ? Shift({-4, 6, 4}, {-24, -20, -30}) : Shift({-3, 8, 6}, {-14, -22, -32});
  const Frame clear = Shift({0, -9, pistol ? -2.5f : 1.0f}),
              away = Shift({-6, -44, -14}, {25, 0, 0});
  const float rack = Pulse(t, 0.76f, 0.83f, 0.87f);
  Moment moment;
  moment.gun = Eased<Frame>(t, {{0, kRest},
                                {0.16f, shown},
                                {0.64f, shown},
                                {0.76f, Lerp(kRest, shown, 0.5f)},
                                {0.86f, Lerp(kRest, shown, 0.5f)},
                                {1, kRest}}) *
               Shift(kUp * (1.6f * Pulse(t, 0.6f, 0.64f, 0.72f) - Pulse(t, 0.18f, 0.23f, 0.32f))) *
               Kick(0.6f * rack);
  moment.magazine = Eased<Frame>(t, {{0.18f, kRest},
                                     {0.26f, clear},
                                     {0.38f, away},
                                     {0.42f, away},
                                     {0.56f, clear},
                                     {0.63f, kRest}});
  moment.action = Shift(kForward * -4.5f * rack);
  // The hand is on the far side of a bolt, which the next shot works anyway.
  const Frame cocking = gun.action == Action::Bolt
                            ? kRest
                            : moment.action * LeftHandAt(gun, gun.actionHold + Vec3(-2, -3, 0));
  const Frame holding = moment.magazine * LeftHandAt(gun, gun.magazineHold);
  moment.left = Eased<Frame>(t, {{0.02f, kRest},
                                 {0.17f, holding},
                                 {0.65f, holding},
                                 {0.76f, cocking},
                                 {0.84f, cocking},
                                 {0.98f, kRest}});
  return moment;
}

Moment LoadShell(const Weapon&, float t) {
  const float turned = Eased<float>(t, {{0, 0}, {0.2f, 1}, {0.8f, 1}, {1, 0}});
  const Frame pocket = Shift({-5, -24, -8}), port = Shift({0, -4, -3});
  Moment moment{
      Shift(Vec3(-1, 2.5f, 1 + Pulse(t, 0.6f, 0.75f, 0.9f)) * turned, Vec3(-7, -8, -22) * turned)};
  moment.magazine =
      Eased<Frame>(t, {{0.2f, kRest}, {0.25f, pocket}, {0.58f, port}, {0.75f, kRest}});
  const Vec3 toPort{0, -2.5f, -22};
  moment.left = Eased<Frame>(t, {{0, kRest},
                                 {0.25f, Shift(pocket.position + toPort)},
                                 {0.58f, Shift(port.position + toPort)},
                                 {0.75f, Shift(toPort)},
                                 {1, kRest}});
  return moment;
}

/// A cut or a blow from the side that `from` is the sign of.
Script Swing(float from, bool leftHolds) {
  return [=](const Weapon&, float t) {
    const Frame back = Shift({-8 + 18 * from, 9, -4}, {10, 55 * from, -35 * from});
    const Frame middle = Shift({-12, 6, 16}, {35, 20, -30 * from});
    const Frame through = Shift({-12 - 24 * from, -5, 6}, {45, 25 - 60 * from, -20 * from});
    Frame gun =
        Eased<Frame>(t, {{0, kRest}, {0.2f, back}, {0.38f, middle}, {0.55f, through}, {1, kRest}});
    if (leftHolds) return Moment{Lerp(kRest, gun, 0.4f)};
    return Moment{
        .gun = gun, .left = Shift(kDown * 12.0f * Pulse(t, 0, 0.4f, 1)), .leftHolds = false};
  };
}

void AddCommonMotions(Weapon& weapon, bool leftHolds) {
  Add(weapon, "Neutral", 0.3f, [](const Weapon&, float) { return Moment{}; });
  Add(weapon, "Ready", 0.5f, [](const Weapon&, float t) {
    const Frame raise =
        Eased<Frame>(t, {{0, kLowered}, {0.7f, Shift({0, 0.6f, 0}, {-2, 0, -3})}, {1, kRest}});
    return Moment{raise};
  });
  Add(weapon, "MeleeSwingLeft", 0.5f, Swing(1.0f, leftHolds));
  Add(weapon, "MeleeSwingRight", 0.5f, Swing(-1.0f, leftHolds));
}

Moment Throw(const Weapon& grenade, float t) {
  const Frame near = Shift({-6, 2, 0}, {0, 0, 15}), back = Shift({16, 8, -22}, {-50, 0, -10});
  const Frame release = Shift({-4, 14, 20}, {25, 0, 0});
  const Vec3 toRing = near.At({-5, 4, 1}) - grenade.left.frame.position;
  Moment moment{.leftHolds = false};
  moment.gun = Eased<Frame>(t, {{0, kRest},
                                {0.2f, near},
                                {0.36f, near},
                                {0.66f, back},
                                {0.84f, release},
                                {1, Shift({-8, -42, 8}, {70, 0, 0})}});
  moment.left = Eased<Frame>(t, {{0, kRest},
                                 {0.22f, Shift(toRing)},
                                 {0.28f, Shift(toRing)},
                                 {0.42f, Shift(toRing + Vec3(-14, -2, 0))},
                                 {0.7f, Shift({-8, -30, 0})}});
  if (t > 0.28f)
    moment.action = moment.gun.Inverted() * Shift(moment.left.position - toRing) * near;
  // From here the game's own grenade is in the air, so this one goes out of sight.
  if (t > 0.86f) moment.magazine = moment.gun.Inverted() * Shift(kDown * 300.0f);
  return moment;
}

Moment RaiseGoggles(const Weapon& goggles, float t) {
  return {Eased<Frame>(t, {{0, Shift({0, -24, -6}, {40, 0, 0})},
                           {0.4f, Shift(kZero, {-8, 0, 4})},
                           {0.55f, kRest},
                           {1, Shift(kForward * 9.0f - goggles.hip)}})};
}

}  // namespace

void AddGunMotions(Weapon& gun) {
  AddCommonMotions(gun, true);
  if (gun.action == Action::Pump) {
    Add(gun, "Fire", 0.8f, FirePump);
    Add(gun, "Reload", 0.6f, LoadShell);
    return;
  }
  if (gun.action == Action::Bolt) {
    Add(gun, "Fire", 1.1f, FireBolt);
  } else {
    Add(gun, "Fire", gun.action == Action::Heavy ? 0.3f : 0.15f, FireAutomatic);
  }
  Add(gun, "Reload", gun.action == Action::Slide ? 1.6f : 2.0f, ReloadMagazine);
}

void AddKnifeMotions(Weapon& knife) {
  AddCommonMotions(knife, false);
  Add(knife, "Fire", 0.5f, Swing(1.0f, false));
  Add(knife, "Reload", 0.3f, [](const Weapon&, float) { return Moment{}; });
}

void AddGrenadeMotions(Weapon& grenade) {
  Add(grenade, "Ready", 0.3f, [](const Weapon&, float t) {
    return Moment{Eased<Frame>(t, {{0, kLowered}, {1, kRest}})};
  });
  Add(grenade, "Pull", 1.0f, Throw);
  Add(grenade, "Fire", 0.4f,
      [](const Weapon& weapon, float t) { return Throw(weapon, Lerp(0.6f, 1.0f, t)); });
}

void AddGogglesMotions(Weapon& goggles) {
  Add(goggles, "Ready", 0.3f,
      [](const Weapon& weapon, float) { return RaiseGoggles(weapon, 0.0f); });
  Add(goggles, "Goggle", 1.2f, RaiseGoggles);
  Add(goggles, "GoggleDown", 1.2f,
      [](const Weapon& weapon, float t) { return RaiseGoggles(weapon, 1.0f - t); });
}

}  // namespace bake::weapons
