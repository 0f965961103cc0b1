/*
 * Synthesises the sounds of weapons from filtered noise, tones and small helper sounds, as a table
 * that pairs a name with a function to build the signal. Gunshots go through one function, which
 * layers crack, blast, thump and tail from the few numbers of a Report. Handling sounds string
 * clacks, slides and rustles along a timeline, where the last argument of `Add` is the start in
 * seconds. `Add` changes the signal it is called on, so a sound that is used twice is copied
 * first. Fixed seeds keep the noise the same from one bake to the next.
 */
#include "bake/sound/Sounds.h"

namespace bake {
namespace {

/// A gun's voice: the crack of the bullet, the body of the blast, and its tail over the land.
struct Report {
  float crackHertz;
  float bodyHertz;
  // Scales the whole blast, not just its fall: the noise lasts eight times this, 0.6 s at 0.075
  // but 0.16 s at 0.02, and the filter sweeps for 0.6 of it.
  float bodyDecay;
  // The tail's noise lasts six times this, so 0.45 gives 2.7 s.
  float tailDecay;
  // Shot uses this and the next two numbers, so the seeds of two guns should lie at least three
  // apart.
  int seed;
};

Signal Shot(const Report& gun) {
  // The filter closes from 7000 Hz to six times the body's pitch, 780 Hz for a body of 130 Hz, so
  // the blast starts bright and ends dull.
  const Signal blast = Signal::Noise(8.0f * gun.bodyDecay, gun.seed)
                           .LowPass(Glide(7000.0f, 6.0f * gun.bodyHertz, 0.6f * gun.bodyDecay))
                           .Decay(gun.bodyDecay)
                           .Peak();
  const Signal tail = Signal::Noise(6.0f * gun.tailDecay, gun.seed + 1)
                          .LowPass(Glide(1800.0f, 260.0f, gun.tailDecay))
                          .Shaped(Wander(0.5f, 1.0f, 14.0f, gun.seed))
                          .Decay(gun.tailDecay, 0.03f)
                          .Peak();
  // The order matters: `Driven` distorts what has been added so far, which welds crack, blast and
  // thump together. The tail joins after it and so stays undistorted.
  return Burst(gun.crackHertz, 0.006f, gun.seed + 2, 0.7f)
      .Add(blast, 1.1f)
      .Add(Thump(gun.bodyHertz, gun.bodyDecay), 0.8f)
      .Add(Clack(1900.0f, gun.seed), 0.1f, 0.045f)
      .Driven(3.0f)
      .Add(tail, 0.2f, 0.02f);
}

// Shared by the single shot and the loop, so that both have the same voice.
constexpr Report kMachineGun{2400.0f, 72.0f, 0.045f, 0.22f, 70};

/// Steel sliding on steel, from one stop to the other.
Signal Rack(float seconds, float hertz, int seed) {
  // The band climbs an octave during the slide, and the short fades keep its ends from clicking.
  const Signal slide = Signal::Noise(seconds, seed)
                           .BandPass(Glide(hertz, 2.0f * hertz, seconds), 4.0f)
                           .Faded(0.01f, 0.01f)
                           .Peak(0.25f);
  // The second clack starts at `seconds`, just as the slide stops. Rack(0.12f, 1100.0f, 100) has a
  // clack at 1320 Hz, a slide from 1100 to 2200 Hz, and a clack at 1100 Hz after 0.12 s.
  return Clack(1.2f * hertz, seed).Peak(0.5f).Add(slide).Add(Clack(hertz, seed + 2), 1.0f, seconds);
}

const SoundRecipe kSounds[] = {
    {"Weapons/PistolShot", 0.62f,
     [] {
       return Shot({3400.0f, 130.0f, 0.028f, 0.14f, 10});
     }},
    {"Weapons/SmgShot", 0.55f,
     [] {
       return Shot({4200.0f, 150.0f, 0.02f, 0.11f, 20});
     }},
    {"Weapons/RifleShot", 0.66f,
     [] {
       return Shot({2300.0f, 88.0f, 0.04f, 0.2f, 30});
     }},
    {"Weapons/CarbineShot", 0.62f,
     [] {
       return Shot({3700.0f, 110.0f, 0.03f, 0.18f, 40});
     }},
    {"Weapons/ShotgunShot", 0.78f,
     [] {
       return Shot({1500.0f, 62.0f, 0.075f, 0.28f, 50});
     }},
    {"Weapons/SniperShot", 0.8f,
     [] {
       const Signal shot = Shot({2900.0f, 56.0f, 0.065f, 0.45f, 60});
       // A faint, dull echo after 0.42 s. It is made from the untouched shot, while the copy takes
       // the sum.
       return Signal(shot).Add(shot.LowPass(900.0f), 0.16f, 0.42f);
     }},
    {"Weapons/MachineGunShot", 0.62f, [] { return Shot(kMachineGun); }},
    {"Weapons/MachineGunLoop", 0.6f,
     [] {
       constexpr float kInterval = 0.105f;
       constexpr int kRounds = 8;
       Signal fire;
       Report round = kMachineGun;
       // A step of three gives a round seeds that the one before did not use, so no two rounds are
       // identical: they start from 70, 73 and so on to 91.
       for (int i = 0; i < kRounds; ++i, round.seed += 3)
         fire.Add(Shot(round), 1.0f, i * kInterval);
       // The loop lasts eight full intervals, 0.84 s. The last round starts at 0.735 s, so the
       // first one of the next pass follows it after the usual 0.105 s.
       return fire.Wrapped(kRounds * kInterval);
     },
     SoundRecipe::kLoop},
    {"Weapons/EnemyShot", 0.6f,
     [] {
       return Shot({1900.0f, 120.0f, 0.026f, 0.24f, 80}).LowPass(3800.0f);
     }},
    {"Weapons/SilencedShot", 0.4f,
     [] {
       return Burst(1300.0f, 0.022f, 90)
           .Add(Thump(170.0f, 0.02f), 0.6f)
           .Add(Clack(2100.0f, 91), 0.35f, 0.04f);
     }},
    {"Weapons/RocketLaunch", 0.75f,
     [] {
       const Signal motor = Signal::Noise(1.8f, 95).BandPass(Glide(2600.0f, 500.0f, 0.6f));
       return Shot({900.0f, 55.0f, 0.06f, 0.3f, 96}).Add(motor.Decay(0.45f, 0.06f).Peak(), 0.7f);
     }},
    {"Weapons/Reload", 0.42f,
     [] {
       // `Peak` sets the level of the first rack alone, as it comes before the other sounds. The
       // second rack starts at 1.15 s and ends at 1.26 s, which leaves a short gap before the last
       // clack at 1.38 s.
       return Rack(0.12f, 1100.0f, 100)
           .Peak(0.6f)
           .Add(Rustle(0.5f, 101), 0.18f, 0.2f)
           .Add(Clack(750.0f, 102).Add(Thump(160.0f, 0.02f), 0.7f), 0.8f, 0.78f)
           .Add(Rack(0.11f, 1500.0f, 104), 0.6f, 1.15f)
           .Add(Clack(1050.0f, 106), 1.0f, 1.38f);
     }},
    {"Weapons/ReloadShell", 0.36f, [] { return Rack(0.07f, 800.0f, 110); }},
    {"Weapons/Pump", 0.42f,
     [] { return Rack(0.08f, 700.0f, 120).Add(Rack(0.07f, 950.0f, 124), 1.0f, 0.16f); }},
    {"Weapons/Bolt", 0.4f,
     [] { return Rack(0.14f, 1500.0f, 130).Add(Rack(0.12f, 1200.0f, 134), 1.0f, 0.3f); }},
    {"Weapons/Empty", 0.3f, [] { return Clack(2400.0f, 140); }},
    {"Weapons/Draw", 0.3f,
     [] { return Rustle(0.3f, 150).Peak(0.5f).Add(Clack(1300.0f, 151), 0.8f, 0.22f); }},
    {"Weapons/Zoom", 0.14f, [] { return Rustle(0.16f, 155); }},
    {"Weapons/KnifeSwing", 0.38f, [] { return Swish(0.22f, 1900.0f, 160); }},
    {"Weapons/KnifeHit", 0.55f,
     [] { return Thump(110.0f, 0.04f).Add(Burst(2600.0f, 0.04f, 165, 2.0f), 0.6f); }},
    {"Weapons/GrenadePin", 0.3f,
     [] {
       return Clack(2000.0f, 170).Add(Signal::Ring(0.09f, {3900, 5870}), 0.5f, 0.07f);
     }},
    {"Weapons/GrenadeThrow", 0.34f, [] { return Swish(0.32f, 800.0f, 175); }},
    {"Weapons/GrenadeBounce", 0.4f, [] { return Clack(620.0f, 180); }},
    {"Weapons/Shell", 0.14f,
     [] {
       const Signal ping = Signal::Ring(0.04f, {4300, 6900, 9100});
       // The gaps shrink from 0.11 to 0.07 s and the level halves each time, as with a case that
       // bounces to rest.
       return Signal(ping).Add(ping, 0.5f, 0.11f).Add(ping, 0.25f, 0.18f);
     }},
    {"Weapons/Whizz", 0.3f,
     [] {
       return Signal::Noise(0.3f, 185).BandPass(Glide(5200, 1300, 0.1f), 6).Decay(0.06f, 0.05f);
     }},
    {"Weapons/Goggles", 0.26f,
     [] {
       return Clack(1400.0f, 190)
           .Add(Signal::Tone(1.0f, Glide(900, 5200, 0.3f)).Faded(0.1f, 0.7f), 0.2f);
     }},
};

}  // namespace
}  // namespace bake
