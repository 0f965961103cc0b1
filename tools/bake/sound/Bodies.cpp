// Footsteps, bullet impacts and voices.
#include "bake/sound/Sounds.h"

namespace bake {
namespace {

/// Each take lies a little higher or lower.
float Detune(int take) { return 1.0f + 0.11f * Sin(137.0f * take); }

Signal Soil(int take) {
  // Detune keeps the thud within 11 percent of 260 hertz, roughly 231 to 289. The take also seeds
  // the noise, so takes differ in grain as well as pitch yet come out the same on every bake.
  return Burst(260.0f * Detune(take), 0.025f, take)
      .Add(Crackle(0.13f, 40, 2100.0f, 50 * take), 0.5f);
}

Signal Stone(int take) {
  return Burst(1500.0f * Detune(take), 0.009f, take, 1.5f)
      .Add(Thump(140.0f, 0.012f), 0.6f)
      .Add(Crackle(0.1f, 14, 3600.0f, 60 * take), 0.25f);
}

Signal Wood(int take) {
  const float hertz = 190.0f * Detune(take);
  // The partials are not whole multiples of the lowest one, so the ear hears a knock and not a
  // note. Metal does the same with a longer ring.
  return Signal::Ring(0.03f, {hertz, 2.3f * hertz, 3.9f * hertz})
      .Add(Burst(1100.0f, 0.008f, take), 0.7f);
}

Signal Metal(int take, float pitch) {
  const float hertz = pitch * Detune(take);
  return Signal::Ring(0.07f, {hertz, 1.59f * hertz, 2.83f * hertz, 4.41f * hertz})
      .Add(Burst(2800.0f, 0.008f, take), 1.0f);
}

Signal Water(int take) {
  Signal splash =
      Signal::Noise(0.5f, take).BandPass(Glide(900, 2600, 0.1f)).Decay(0.08f, 0.015f).Peak();
  // Seeding with the take fixes the bubbles for each take. Every one is a short tone gliding up an
  // octave, dropped in at a random moment between 0.03 and 0.3 seconds.
  RandomStream random(take);
  for (int bubble = 0; bubble < 7; ++bubble) {
    const float hertz = random.Range(500.0f, 1400.0f);
    splash.Add(Signal::Tone(0.1f, Glide(hertz, 2.0f * hertz, 0.05f)).Decay(0.015f), 0.2f,
               random.Range(0.03f, 0.3f));
  }
  return splash;
}

Signal Glass(int take) {
  Signal glass = Burst(5000.0f, 0.03f, take);
  RandomStream random(take);
  for (int shard = 0; shard < 14; ++shard) {
    const float hertz = random.Range(2800.0f, 7500.0f);
    // Shards follow 0.025 seconds apart, each quieter than the last. The fourteenth starts at
    // 0.325 with a level of 0.14; from the twenty-first on, the level would no longer be positive.
    glass.Add(Signal::Ring(0.03f, {hertz, 1.47f * hertz}), 0.4f - 0.02f * shard, 0.025f * shard);
  }
  return glass;
}

/// Heel, then toe.
Signal Step(const Signal& contact) {
  // The toe is the same contact with its lows removed, at 0.45 of the level and 0.07 seconds
  // later.
  return Signal(contact).Add(contact.HighPass(400.0f), 0.45f, 0.07f).LowPass(5000.0f);
}

Signal Strike(const Signal& surface, int take) {
  // The click is added before the drive, so it is distorted together with the surface sound and
  // the two fuse into one hit.
  return Signal(surface).Add(Burst(3000.0f, 0.004f, take + 9), 1.2f).Driven(1.6f);
}

/// The two lowest resonances of the mouth.
struct Vowel {
  float first;
  float second;
};
constexpr Vowel kAh{720.0f, 1150.0f};
constexpr Vowel kUh{520.0f, 980.0f};
constexpr Vowel kEh{560.0f, 1750.0f};

/// A wordless cry, whose pitch leaps up and then sinks.
Signal Cry(float seconds, float top, float end, Vowel vowel, int seed) {
  const Signal::Course roughness = Wander(0.93f, 1.07f, 70.0f, seed);
  const auto pitch = [=](float t) {
    // Death, with a top of 150, an end of 65 and 0.9 seconds, starts at 105, reaches 150 after
    // 0.06, holds until 0.225 and then sinks to 65 at the close. The roughness makes all of this
    // waver by up to 7 percent.
    const float leap = Lerp(0.7f * top, top, Ramp(0.0f, 0.06f, t));
    return Lerp(leap, end, Ramp(0.25f * seconds, seconds, t)) * roughness(t);
  };
  const Signal throat =
      Signal::Tone(seconds, pitch, Signal::Shape::Saw).Add(Signal::Noise(seconds, seed), 0.4f);
  // The three bands each filter the raw throat and are summed side by side; chained filters would
  // remove nearly everything. The first resonance slides down to 0.7 of itself, as when a mouth
  // closes, and the third is the same for all vowels.
  return throat.BandPass(Glide(vowel.first, 0.7f * vowel.first, seconds), 5.0f)
      .Add(throat.BandPass(vowel.second, 7.0f), 0.7f)
      .Add(throat.BandPass(2550.0f, 8.0f), 0.3f)
      .Faded(0.025f, 0.6f * seconds)
      .Driven(1.8f);
}

Signal Gasp(float seconds, float hertz, int seed) {
  return Signal::Noise(seconds, seed)
      .BandPass(hertz, 2.5f)
      .Faded(0.4f * seconds, 0.5f * seconds)
      .Peak();
}

// Entries with a count receive a take number starting at 1, and those without have a single
// version. Several impacts pass take + 4 to the surface, which avoids repeating the four takes
// already used for footsteps.
const SoundRecipe kSounds[] = {
    {"Steps/Dirt", 4, 0.22f, [](int take) { return Step(Soil(take)); }},
    {"Steps/Stone", 4, 0.22f, [](int take) { return Step(Stone(take)); }},
    {"Steps/Wood", 4, 0.24f, [](int take) { return Step(Wood(take)); }},
    {"Steps/Metal", 4, 0.2f, [](int take) { return Step(Metal(take, 240.0f)); }},
    {"Steps/Water", 4, 0.22f, Water},

    {"Impacts/Dirt", 3, 0.4f, [](int take) { return Strike(Soil(take + 4), take); }},
    {"Impacts/Stone", 3, 0.42f, [](int take) { return Strike(Stone(take + 4), take); }},
    {"Impacts/Wood", 3, 0.45f, [](int take) { return Strike(Wood(take + 4), take); }},
    {"Impacts/Metal", 3, 0.4f, [](int take) { return Strike(Metal(take, 920.0f), take); }},
    {"Impacts/Water", 3, 0.4f, [](int take) { return Water(take + 4); }},
    {"Impacts/Glass", 3, 0.42f, Glass},
    {"Impacts/Flesh", 3, 0.5f,
     [](int take) {
       return Thump(95.0f * Detune(take), 0.03f).Add(Burst(700.0f, 0.02f, take), 0.8f);
     }},
    {"Impacts/Ricochet", 0.32f,
     [] {
       // A stone hit at a fixed take, with a whine falling from 4200 towards 1300 hertz laid over
       // it.
       return Stone(1).Add(Signal::Tone(0.6f, Glide(4200, 1300, 0.2f)).Decay(0.12f, 0.01f), 0.4f);
     }},

    {"Player/Jump", 0.22f, [] { return Rustle(0.25f, 1).Add(Gasp(0.18f, 900.0f, 2), 0.7f); }},
    {"Player/Land", 0.38f,
     [] { return Thump(70.0f, 0.05f).Add(Soil(9), 0.7f).Add(Rustle(0.2f, 3), 0.2f, 0.03f); }},
    {"Player/Hurt", 2, 0.42f,
     [](int take) {
       return Cry(0.22f, 135.0f * Detune(take), 90.0f, kUh, take).Add(Thump(80.0f, 0.04f), 0.9f);
     }},
    {"Player/Death", 0.55f,
     [] { return Cry(0.9f, 150.0f, 65.0f, kAh, 4).Add(Thump(50.0f, 0.14f), 1.0f, 0.7f); }},
    {"Player/Heartbeat", 0.55f,
     [] { return Thump(52.0f, 0.05f).Add(Thump(60.0f, 0.04f), 0.7f, 0.24f).Wrapped(0.85f); },
     SoundRecipe::kLoop},
    {"Player/Breath", 0.16f,
     [] { return Gasp(0.5f, 1500.0f, 5).Add(Gasp(0.7f, 850.0f, 6), 1.0f, 0.55f); }},
    {"Player/Heal", 0.35f, [] { return Gasp(0.4f, 5200.0f, 7).Add(Bell(79, 0.5f), 0.5f, 0.2f); }},
    {"Player/Armor", 0.4f,
     [] {
       // Cloth first, then two buckles at 0.16 and 0.34 seconds, the second higher and louder.
       return Rustle(0.35f, 8)
           .Add(Clack(700.0f, 9), 0.9f, 0.16f)
           .Add(Clack(850.0f, 11), 1.0f, 0.34f);
     }},
    {"Player/Pickup", 0.38f,
     [] { return Crackle(0.16f, 14, 3000.0f, 12).Add(Clack(900.0f, 13), 1.0f, 0.14f); }},

    {"Enemies/Death", 3, 0.5f,
     [](int take) {
       // One vowel for each of the three takes. Raising the count above means adding a vowel here,
       // or the index runs past the end.
       constexpr Vowel kVowels[] = {kAh, kUh, kEh};
       // Later takes last longer: 0.5, 0.6 and 0.7 seconds. Their seeds 21 to 23 stay apart from
       // those of the other enemy cries, which begin at 25.
       return Cry(0.4f + 0.1f * take, 190.0f * Detune(take), 85.0f, kVowels[take - 1], 20 + take);
     }},
    {"Enemies/Hurt", 0.42f, [] { return Cry(0.2f, 175.0f, 120.0f, kUh, 25); }},
    {"Enemies/Alert", 0.5f,
     [] { return Cry(0.34f, 240.0f, 200.0f, kEh, 26).Reverberated(0.7f, 0.2f); }},
    {"Enemies/Charge", 0.55f,
     [] { return Cry(1.7f, 265.0f, 225.0f, kAh, 27).Reverberated(0.7f, 0.2f); }},
};

}  // namespace
}  // namespace bake
