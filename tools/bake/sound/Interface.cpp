/*
 * Registers the sounds of the interface, each as a name, a peak and a lambda that builds the
 * signal. Constructing the kSounds table does the work: each entry's constructor hands a job to
 * Recipe, and the lambda runs as part of that job. Blip, Chime and Chord cover the recurring
 * shapes, which longer recipes layer at offsets in seconds.
 */
#include "bake/sound/Sounds.h"

namespace bake {
namespace {

Signal Blip(float hertz, float decay) {
  return Signal::Ring(decay, {hertz, 2.0f * hertz}).Add(Burst(2.0f * hertz, 0.003f, 1), 0.5f);
}

Signal Chime(std::initializer_list<float> keys, float gap, float ring = 0.35f) {
  Signal chime;
  float at = 0.0f;
  // The exchange passes the current start and then moves it on, so two keys with a gap of 0.08
  // start at 0 and 0.08 s. The gap spaces only the starts; the notes ring across each other.
  for (const float key : keys) chime.Add(Bell(key, ring), 1.0f, std::exchange(at, at + gap));
  return chime.Reverberated(0.8f, 0.18f);
}

Signal Chord(std::initializer_list<float> keys, float seconds) {
  Signal chord = WarDrum(1);
  for (const float key : keys) chord.Add(Horn(key, seconds), 0.4f);
  return chord;
}

const SoundRecipe kSounds[] = {
    {"UI/Click", 0.28f, [] { return Blip(950.0f, 0.012f); }},
    {"UI/Back", 0.28f, [] { return Blip(640.0f, 0.015f); }},
    {"UI/Tick", 0.24f, [] { return Blip(1500.0f, 0.008f); }},
    {"UI/Type", 0.14f, [] { return Clack(1700.0f, 2); }},
    {"UI/Count", 0.16f, [] { return Blip(2100.0f, 0.01f); }},
    {"UI/Pop", 0.32f, [] { return Signal::Tone(0.15f, Glide(350, 900, 0.03f)).Decay(0.03f); }},
    {"UI/Whoosh", 0.25f, [] { return Swish(0.4f, 1100.0f, 3); }},
    {"UI/Select", 0.42f,
     [] { return Clack(900.0f, 4).Add(Clack(1200.0f, 6).Add(WarDrum(2), 0.7f), 1, 0.1f); }},
    {"UI/Error", 0.26f,
     [] {
       const Signal buzz = Signal::Tone(0.1f, 150.0f, Signal::Shape::Square).LowPass(1200.0f);
       // Faded returns a copy, so one buzz serves twice. The second starts 0.04 s after the first
       // has ended.
       return buzz.Faded(0.005f, 0.02f).Add(buzz.Faded(0.005f, 0.04f), 1.0f, 0.14f);
     }},
    {"UI/Buy", 0.38f,
     [] {
       return Clack(800.0f, 8).Add(Chime({91, 96}, 0.08f), 0.6f, 0.05f);
     }},
    {"UI/Upgrade", 0.38f,
     [] {
       return Clack(1100.0f, 10).Add(Chime({74, 81, 86}, 0.07f), 0.7f);
     }},
    {"UI/Claim", 0.36f,
     [] {
       return Chime({86, 90, 93, 98, 93, 98}, 0.055f, 0.2f);
     }},
    {"UI/Reward", 0.38f,
     [] {
       return Chime({74, 78, 81, 86}, 0.09f, 0.6f);
     }},
    {"UI/Star", 0.38f,
     [] {
       return Chime({86, 93}, 0.02f, 0.6f).Add(Thump(120.0f, 0.04f));
     }},
    {"UI/Objective", 0.34f,
     [] {
       return Chime({69, 74, 81}, 0.11f, 0.5f);
     }},
    {"UI/Notify", 0.26f, [] { return Blip(1180.0f, 0.04f).Add(Blip(1570.0f, 0.06f), 1.0f, 0.1f); }},
    {"UI/HeadShot", 0.4f,
     [] {
       return Signal::Ring(0.1f, {1760, 2790, 4410}).Add(Thump(90.0f, 0.05f));
     }},
    {"UI/Success", 0.55f,
     [] {
       // Chords start 0.38 s apart, but a horn of 0.3 s lasts 0.45 s, so each runs into the next.
       return Chord({58, 62, 65}, 0.3f)
           .Add(Chord({60, 64, 67}, 0.3f), 1.0f, 0.38f)
           .Add(Chord({50, 62, 66, 69, 74}, 1.5f).Add(Cymbal(0.6f, 3), 0.3f), 1.0f, 0.76f)
           .Reverberated(1.8f, 0.3f);
     }},
    {"UI/Failure", 0.5f,
     [] {
       return Chord({55, 58, 62}, 0.6f)
           .Add(Chord({52, 57, 61}, 0.6f), 1.0f, 0.7f)
           .Add(Chord({38, 50, 53, 57}, 1.7f), 1.0f, 1.4f)
           .Reverberated(2.2f, 0.35f);
     }},
    {"UI/Logo", 0.55f,
     [] {
       // Swish arrives at full level and is turned down to sit under the chord, which enters
       // before the 0.6 s of air are over.
       return Swish(0.6f, 700.0f, 12)
           .Peak(0.4f)
           .Add(Chord({38, 50, 57, 62}, 1.2f).Add(Cymbal(0.5f, 4), 0.2f), 1.0f, 0.45f)
           .Reverberated(2.2f, 0.35f);
     }},
};

}  // namespace
}  // namespace bake
