#pragma once

#include "bake/kit/Recipe.h"
#include "bake/sound/Signal.h"

namespace bake {

/// Declares the recipe of one sound under "Sounds/". `peak` is its place in the mix.
struct SoundRecipe {
  enum Kind { kOnce, kLoop };

  SoundRecipe(const std::string& name, float peak, const std::function<Signal()>& make,
              Kind kind = kOnce) {
    const std::string path = "Sounds/" + name;
    Recipe(path, [=] { kind == kLoop ? make().SaveLoop(path, peak) : make().Save(path, peak); });
  }

  /// Several takes, numbered from 1, so that a repeated sound does not grate.
  SoundRecipe(const std::string& name, int takes, float peak,
              const std::function<Signal(int take)>& make) {
    for (int take = 1; take <= takes; ++take) {
      SoundRecipe(name + std::to_string(take), peak, [=] { return make(take); });
    }
  }
};

/// A small steel part that snaps home.
Signal Clack(float hertz, int seed);
/// Air rushing past, rising and falling in pitch.
Signal Swish(float seconds, float hertz, int seed);
/// Cloth and webbing.
Signal Rustle(float seconds, int seed);

/// The pitch of a key of the piano; 69 is the A at 440 Hz.
inline float Hertz(float key) { return 440.0f * std::exp2((key - 69.0f) / 12.0f); }

// The band. Each plays one note at about full level.

Signal Strings(float key, float seconds);
Signal Staccato(float key, float seconds);
Signal Horn(float key, float seconds);
Signal Bass(float key, float seconds);
Signal Bell(float key, float seconds);
Signal WarDrum(int seed);
Signal Snare(int seed);
Signal Cymbal(float decay, int seed);

}  // namespace bake
