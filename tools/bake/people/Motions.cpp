/*
 * Gives a figure the looping and one-shot motions of its role, stored as functions that are
 * sampled later. The free functions build stances: they start from ready-made legs and trunk, bend
 * the trunk, then place the hands, in that order, because the hands are measured from the chest as
 * it is at that moment. Repertoire wraps them in closures that end in Solve, which turns a stance
 * into a pose. Those closures outlive the Repertoire, so they copy the role and refer to the
 * figure directly.
 */
#include "bake/people/Motions.h"

#include "bake/people/Stances.h"

namespace bake::people {
namespace {

constexpr float kAimUp = -22.0f;
constexpr float kAimDown = 30.0f;
constexpr float kShotSeconds = 0.2f;
constexpr Vec3 kBazookaSupport{0.0f, -9.0f, 20.0f};

// Peaks at 17% of the shot and is back at 0 by its end, so a repeated shot joins up with itself.
float Recoil(float phase) {
  return Eased<float>(phase, {{0.0f, 0.0f}, {0.17f, 1.0f}, {1.0f, 0.0f}});
}

/// The arms of someone who is not aiming. `swing` follows the left leg, from -1 to 1.
Stance Carrying(Stance stance, Role role, float swing, float effort) {
  const Frame chest = stance.Chest();
  if (role == Role::Bazooka) {
    stance.Hold(chest * Frame{{16.0f, 31.0f, 24.0f}, Euler(-14.0f - 10.0f * effort, 0.0f, 0.0f)});
    // Hold has just placed both hands, so the left one can be freed only after it. The minus sets
    // that arm against the left leg.
    stance.Swing(kLeftSide, -swing * Lerp(16.0f, 45.0f, effort), Lerp(18.0f, 85.0f, effort));
  } else if (role == Role::Rifleman || role == Role::Sniper) {
    const Frame low{{11.0f, -6.0f, 25.0f}, Euler(24.0f, -52.0f, 0.0f)};
    const Frame high{{11.0f, -3.0f, 26.0f}, Euler(-24.0f, -62.0f, 0.0f)};
    stance.Hold(chest * Lerp(low, high, effort));
  } else {
    for (int side : {kLeftSide, kRightSide}) {
      // Outward is -1 on the left, so the left arm goes back as the left leg comes forward. At
      // full effort and a swing of 1, the shoulders are at -56 and 32 degrees.
      const float forward = swing * Outward(side);
      stance.Swing(side, forward * Lerp(17.0f, 44.0f, effort) - Lerp(5.0f, 12.0f, effort),
                   Lerp(20.0f, 88.0f, effort) + 8.0f * forward);
    }
  }
  return stance;
}

Stance Aiming(Stance stance, Role role, float pitch, float recoil) {
  // A negative pitch looks up. At kAimUp the chest of Braced goes from 9 to 0.2 degrees and the
  // head from 7 to -10.6, while the weapon takes the full angle.
  stance.chest.x += pitch * 0.4f - 3.0f * recoil;
  stance.chest.z -= pitch * 0.25f;
  stance.head.x += pitch * 0.8f - 2.0f * recoil;
  // Its position comes from the chest as bent above, its rotation from the pitch and recoil alone.
  // So the weapon points straight ahead although the chest of Braced is turned by 38 degrees.
  const Frame neck{stance.Chest().At(kUp * 24.0f), Euler(pitch - 3.0f * recoil, 0.0f, 0.0f)};
  if (role == Role::Bazooka) {
    stance.Hold(neck * Frame{{13.0f, 8.0f, 20.0f - 4.0f * recoil}}, kBazookaSupport);
  } else {
    stance.Hold(neck * Frame{{8.5f, 3.5f, 22.0f - 3.5f * recoil}});
  }
  return stance;
}

Stance Throwing(Role role, float phase) {
  const Stance ready = Carrying(Braced(), role, 0.0f, 0.0f);
  // The weapon stays in the right hand, so the left one throws.
  Stance back = ready;
  back.chest = {-8.0f, -30.0f, 0.0f};
  back.hips.y = 5.0f;
  // Has to follow the change to the chest, because Swing measures from it. The same goes for the
  // two stances below.
  back.Swing(kRightSide, 10.0f, 60.0f);
  back.wrists[kLeftSide] = {{-34.0f, 168.0f, -34.0f}, Euler(170.0f, 0.0f, 0.0f)};
  Stance over = back;
  over.chest = {8.0f, 15.0f, 0.0f};
  over.Swing(kRightSide, 0.0f, 60.0f);
  over.wrists[kLeftSide] = {{-22.0f, 186.0f, 26.0f}, Euler(-150.0f, 0.0f, 0.0f)};
  Stance through = ready;
  through.chest = {22.0f, 45.0f, 0.0f};
  through.Swing(kRightSide, -10.0f, 60.0f);
  through.Swing(kLeftSide, 75.0f, 12.0f);
  return Eased<Stance>(
      phase, {{0.0f, ready}, {0.38f, back}, {0.55f, over}, {0.7f, through}, {1.0f, ready}});
}

Stance Charging(Stance stance, float phase) {
  stance.head.x = -12.0f;
  stance.Swing(kRightSide, 150.0f + 8.0f * Wave(2.0f * phase), 22.0f, -14.0f);
  return stance;
}

Stance Tied(float phase) {
  Stance stance = Captive();
  stance.chest += Vec3(2.0f * Wave(2.0f * phase), 7.0f * Wave(phase), 0.0f);
  stance.head.y = 24.0f * Wave(phase + 0.1f);
  for (int side : {kLeftSide, kRightSide}) {
    // Measured from the pelvis and not the chest, so the hands stay put while the trunk twists.
    stance.wrists[side] = {stance.pelvis + Vec3(5.0f * Outward(side), 6.0f, -17.0f),
                           Euler(10.0f, 0.0f, -35.0f * Outward(side))};
  }
  return stance;
}

Stance StandingUp(float phase) {
  Stance freed = Captive();
  freed.Swing(kLeftSide, 0.0f, 30.0f, 25.0f);
  freed.Swing(kRightSide, 0.0f, 30.0f, 25.0f);
  Stance lunge = Kneeling();
  lunge.hips.y = 0.0f;
  lunge.chest = {32.0f, 0.0f, 0.0f};
  lunge.Swing(kLeftSide, 40.0f, 40.0f);
  lunge.Swing(kRightSide, 25.0f, 25.0f);
  const Stance up = Carrying(Standing(0.0f), Role::Hostage, 0.0f, 0.3f);
  return Eased<Stance>(phase, {{0.0f, Tied(0.0f)}, {0.22f, freed}, {0.55f, lunge}, {1.0f, up}});
}

/// Adds motions that are given as stances.
class Repertoire {
 public:
  Repertoire(Figure& figure, Role role) : figure_(figure), role_(role) {}

  void AddGaits() {
    Loop("Idle", 3.0f, [role = role_](float t) { return Carrying(Standing(t), role, 0.0f, 0.0f); });
    AddGait("Walk", kWalk, 0.0f);
    AddGait("Walk2", kWaryWalk, 0.3f);
    AddGait("Run", kRun, 1.0f);
  }

  void AddSoldiering() {
    AddGlance("Idle2", 5.0f, 32.0f, 0.0f);
    AddGlance("LookAround", 1.75f, 55.0f, 0.4f);
    AddAim("Aim", "Fire", Braced(), 0.0f);
    AddAim("AimUp", "FireUp", Braced(), kAimUp);
    AddAim("AimDown", "FireDown", Braced(), kAimDown);
    AddAim("Crouch", "CrouchFire", Kneeling(), 0.0f);
    Once("Throw", 1.0f, [role = role_](float t) { return Throwing(role, t); });
  }

  void AddBazookaShot() {
    Once("FireBazooka", 0.8f,
         [](float t) { return Aiming(Braced(), Role::Bazooka, 0.0f, 3.5f * Recoil(t)); });
  }

  void AddCharge() {
    Once("SuicideStart", 0.6f, [](float t) {
      const Stance calm = Carrying(Standing(0.0f), Role::Bomber, 0.0f, 0.4f);
      return Eased<Stance>(t, {{0.0f, calm}, {0.7f, Charging(calm, 0.0f)}});
    });
    // Lasts one cycle of the run, the length at which the feet match its speed. Charging comes
    // last, to override the right arm that Carrying has swung.
    Loop("SuicideRun", kRun.seconds, [](float t) {
      return Charging(Carrying(Striding(kRun, t), Role::Bomber, Wave(t + 0.25f), 1.0f), t);
    });
  }

  void AddSniping() {
    Loop("Idle", 4.0f, [](float t) {
      Stance stance = Aiming(Kneeling(), Role::Sniper, 12.0f + Wave(t), 0.0f);
      stance.head = {0.0f, 22.0f * Wave(t), 0.0f};
      return stance;
    });
    AddAim("Aim", "Fire", Kneeling(), 0.0f);
    AddAim("AimDown", "FireDown", Kneeling(), kAimDown);
  }

  void AddGunnery() {
    AddMounted("Idle", 3.0f, -7.0f, 0.0f);
    AddMounted("Aim", 3.0f, 0.0f, 0.0f);
    AddMounted("AimDown", 3.0f, kAimDown, 0.0f);
    AddMounted("Fire", kShotSeconds, 0.0f, 1.0f);
    AddMounted("FireDown", kShotSeconds, kAimDown, 1.0f);
  }

  void AddCaptivity() {
    Loop("Tied", 4.0f, Tied);
    Once("StandUp", 1.2f, StandingUp);
  }

 private:
  using Script = std::function<Stance(float)>;

  void Add(const char* name, float seconds, bool loop, const Script& script) {
    // `figure` binds to the figure itself and not to the member, so the closure does not depend on
    // this object.
    figure_.motions.push_back({name, seconds, loop, [&figure = figure_, script](float t) {
                                 return Solve(figure, script(t));
                               }});
  }
  void Loop(const char* name, float seconds, const Script& script) {
    Add(name, seconds, true, script);
  }
  void Once(const char* name, float seconds, const Script& script) {
    Add(name, seconds, false, script);
  }

  void AddGait(const char* name, Gait gait, float effort) {
    Loop(name, gait.seconds, [=, role = role_](float t) {
      return Carrying(Striding(gait, t), role, Wave(t + 0.25f), effort);
    });
  }

  void AddGlance(const char* name, float seconds, float degrees, float effort) {
    Loop(name, seconds, [=, role = role_](float t) {
      // The clamp cuts off the top of the wave, so the look rests at either side: the turn is full
      // from about t = 0.13 to 0.37.
      const float turn = degrees * Clamp(1.4f * Wave(t), -1.0f, 1.0f);
      Stance stance = Standing(t);
      stance.chest.y += 0.4f * turn;
      stance.head.y += turn;
      return Carrying(stance, role, 0.0f, effort);
    });
  }

  // `legs` may be a temporary, as the closures keep a copy. The aim sways by 0.6 degrees but is
  // exactly at `pitch` at phase 0, where the shot starts too.
  void AddAim(const char* aim, const char* fire, const Stance& legs, float pitch) {
    const Role role = role_;
    const bool single = role == Role::Sniper;
    Loop(aim, 2.0f, [=](float t) { return Aiming(legs, role, pitch + 0.6f * Wave(t), 0.0f); });
    // A sniper's shot plays once, slowly and with 2.5 times the recoil; for other roles a short
    // one repeats.
    Add(fire, single ? 0.8f : kShotSeconds, !single,
        [=](float t) { return Aiming(legs, role, pitch, Recoil(t) * (single ? 2.5f : 1.0f)); });
  }

  // Bypasses Add, since the gun is a node of its own that a stance cannot describe. The wrists
  // hang on the gun's frame and so follow its pitch and kick.
  void AddMounted(const char* name, float seconds, float pitch, float kick) {
    const auto pose = [=, &figure = figure_](float t) {
      const float recoil = kick * Recoil(t);
      const Frame gun{kGunPivot - kForward * 2.5f * recoil,
                      Euler(pitch + 0.5f * Wave(t), 0.0f, 0.0f)};
      Stance stance = Braced();
      stance.hips.y = 12.0f;
      stance.chest = {15.0f - 2.5f * recoil, 0.0f, 0.0f};
      stance.head = {pitch * 0.7f, 0.0f, 0.0f};
      for (int side : {kLeftSide, kRightSide}) {
        stance.wrists[side] =
            gun * Frame{{9.5f * Outward(side), 1.0f, -48.0f}, Euler(-90.0f, 0.0f, 0.0f)};
      }
      // Solve starts from the rest pose, so the gun has to be placed after it.
      Pose result = Solve(figure, stance);
      figure.Place(result, figure.Find("Gun"), gun);
      return result;
    };
    figure_.motions.push_back({name, seconds, true, pose});
  }

  Figure& figure_;
  Role role_;
};

}  // namespace

// Gunners and snipers get sets without gaits, which also keeps "Idle" from being added twice. A
// boss stops at the gaits, a hostage adds captivity, and the other three share the soldiering.
void AddMotions(Figure& figure, Role role) {
  Repertoire repertoire(figure, role);
  if (role == Role::Gunner) return repertoire.AddGunnery();
  if (role == Role::Sniper) return repertoire.AddSniping();
  repertoire.AddGaits();
  if (role == Role::Boss) return;
  if (role == Role::Hostage) return repertoire.AddCaptivity();
  repertoire.AddSoldiering();
  if (role == Role::Bazooka) repertoire.AddBazookaShot();
  if (role == Role::Bomber) repertoire.AddCharge();
}

}  // namespace bake::people
