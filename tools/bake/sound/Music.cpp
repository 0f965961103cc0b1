/*
 * Renders the music loops from scores written as tables. Each entry of kScores becomes one job, in
 * which a Performance turns bars, patterns and tune into notes, mixes them into two channels and
 * saves the result. Positions are counted in beats and turned into seconds through beat_. Notes
 * may ring past the end of the piece, because Save folds the overhang back onto the start.
 */
#include <map>

#include "bake/sound/Sounds.h"

namespace bake {
namespace {

constexpr int kStepsPerBar = 16;
constexpr float kPeak = 0.42f;

struct Harmony {
  int root;  ///< A key of the piano, in the bass.
  bool major = false;

  /// Counted upwards through root, third and fifth.
  int Key(int degree) const {
    // With a minor root of 38, degrees 0 to 3 give 38, 41, 45 and 50: three degrees make an
    // octave. A degree must not be negative.
    const int intervals[] = {0, major ? 4 : 3, 7};
    return root + 12 * (degree / 3) + intervals[degree % 3];
  }
};

struct Note {
  int key;  ///< 0 is a rest.
  float beats;
};

/// One loop. Patterns give a bar in sixteenths: '.' rests, 'X' and 'x' are a hard and a soft
/// stroke, and a digit is a degree of the bar's harmony.
struct Score {
  std::string name;
  float beatsPerMinute;
  std::vector<Harmony> bars;
  // A pattern is either empty or sixteen characters long, as PlayBar reads one for each step. In
  // the bass and the figure, whatever is not '.' must be a digit.
  std::string_view bass;
  std::string_view figure;
  Signal (*figureInstrument)(float, float);
  std::string_view drum;
  std::string_view snare;
  std::string_view cymbal;
  /// With two passes, the tune and the snare join for the second.
  int passes;
  // Fills exactly one pass, so eight bars need 32 beats. Notes beyond that would be folded onto
  // the start of the loop.
  std::vector<Note> tune;
};

/// Plays a score into a left and a right channel.
class Performance {
 public:
  // Keeps a reference, so the score must outlive the performance.
  explicit Performance(const Score& score) : score_(score), beat_(60.0f / score.beatsPerMinute) {}

  // To be called once per object, since the channels keep what was added to them.
  void Save() {
    const int barCount = static_cast<int>(score_.bars.size());
    // Two passes of eight bars give 8, so bars 8 to 15 are played in full. A single pass gives 0,
    // and the whole piece is full.
    const int lastPass = (score_.passes - 1) * barCount;
    for (int bar = 0; bar < score_.passes * barCount; ++bar) {
      PlayBar(score_.bars[bar % barCount], 4.0f * beat_ * bar, bar >= lastPass);
    }
    PlayTune(4.0f * beat_ * lastPass);

    const float length = 4.0f * beat_ * score_.passes * barCount;
    const auto finish = [&](const Signal& side, int seed) {
      // The reverb must come before Wrapped, or its tail would not be folded into the loop.
      // Wrapped also leaves both sides with the same number of samples, which SaveStereo relies
      // on.
      return side.HighPass(35.0f).Reverberated(2.4f, 0.3f, seed).Wrapped(length).Driven(1.3f);
    };
    Signal::SaveStereo("Music/" + score_.name, finish(left_, 0), finish(right_, 1), kPeak);
  }

 private:
  /// `side` runs from -1, left, to 1.
  void Place(const Signal& sound, float gain, float at, float side = 0.0f) {
    left_.Add(sound, gain * (1.0f - side), at);
    right_.Add(sound, gain * (1.0f + side), at);
  }

  void Play(Signal (*instrument)(float, float), int key, float beats, float gain, float at,
            float side = 0.0f) {
    // Renders each distinct note once. A new map entry is an empty signal of 0 seconds, which
    // marks it as still to be made. The tempo can stay out of the key because beat_ is fixed for
    // the performance.
    Signal& note = notes_[{reinterpret_cast<std::uintptr_t>(instrument), key, beats}];
    if (note.seconds() == 0.0f) note = instrument(static_cast<float>(key), beats * beat_);
    Place(note, gain, at, side);
  }

  void PlayBar(const Harmony& harmony, float start, bool full) {
    for (int degree = 3; degree <= 6; ++degree) {
      // The four upper voices are spread evenly from -0.45 to 0.45 between the channels.
      Play(Strings, harmony.Key(degree), 4.0f, full ? 0.2f : 0.15f, start, 0.3f * (degree - 4.5f));
    }
    Play(Strings, harmony.root, 4.0f, 0.25f, start);
    for (int step = 0; step < kStepsPerBar; ++step) {
      const float at = start + 0.25f * beat_ * step;
      const auto mark = [&](std::string_view pattern) {
        return pattern.empty() ? '.' : pattern[step];
      };
      const auto force = [&](std::string_view pattern) {
        return mark(pattern) == 'X' ? 1.0f : 0.45f;
      };
      const float accent = step % 4 == 0 ? 1.0f : 0.72f;
      if (mark(score_.bass) != '.') {
        Play(Bass, harmony.Key(mark(score_.bass) - '0'), 0.45f, 0.2f * accent, at);
      }
      if (mark(score_.figure) != '.') {
        const bool bell = score_.figureInstrument == Bell;
        Play(score_.figureInstrument, harmony.Key(mark(score_.figure) - '0') + (bell ? 24 : 12),
             bell ? 1.0f : 0.3f, (bell ? 0.1f : 0.36f) * accent, at, -0.35f);
      }
      // The step doubles as the seed, so strokes differ within a bar but repeat from bar to bar.
      if (mark(score_.drum) != '.') Place(WarDrum(step), 0.5f * force(score_.drum), at);
      if (mark(score_.snare) != '.' && full)
        Place(Snare(step), 0.24f * force(score_.snare), at, 0.2f);
      if (mark(score_.cymbal) != '.')
        Place(Cymbal(0.025f, step), 0.1f * force(score_.cymbal), at, 0.4f);
    }
  }

  void PlayTune(float at) {
    if (!score_.cymbal.empty()) Place(Cymbal(0.7f, 1), 0.16f, at);
    for (const Note& note : score_.tune) {
      if (note.key != 0) {
        Play(Horn, note.key, note.beats, 0.3f, at, 0.15f);
        Play(Horn, note.key - 12, note.beats, 0.14f, at, -0.15f);
      }
      // Rests move the time on as well.
      at += note.beats * beat_;
    }
  }

  const Score& score_;
  float beat_;  ///< Seconds.
  Signal left_;
  Signal right_;
  std::map<std::tuple<std::uintptr_t, int, float>, Signal> notes_;
};

// clang-format off
const Score kScores[] = {
    {"Menu", 96, {{38}, {34, true}, {41, true}, {36, true}, {38}, {34, true}, {43}, {33, true}},
     "0.....0.0.......", "0.2.3.2.0.2.3.2.", Staccato,
     "X.....x.X.......", "....X..x..xxX.xx", "", 2,
     {{62, 1.5}, {69, 0.5}, {69, 2}, {70, 1.5}, {69, 0.5}, {65, 2}, {69, 1.5}, {67, 0.5}, {65, 1},
      {72, 1}, {67, 4}, {62, 1.5}, {69, 0.5}, {69, 2}, {70, 1}, {72, 1}, {74, 2}, {70, 1.5},
      {69, 0.5}, {67, 2}, {69, 4}}},
    {"Mission1", 124, {{40}, {40}, {36, true}, {38, true}, {40}, {40}, {33}, {35, true}},
     "0..0..0.0..0..2.", "0.00.0200.00.321", Staccato,
     "X..x..X.X.....x.", "....X.......X..x", "x.X.x.X.x.X.x.X.", 2,
     {{64, 3}, {67, 1}, {71, 4}, {72, 2}, {67, 2}, {69, 3}, {66, 1}, {64, 3}, {67, 1}, {71, 2},
      {74, 2}, {72, 3}, {69, 1}, {71, 4}}},
    {"Mission2", 100, {{36}, {36}, {32, true}, {31, true}, {36}, {37, true}},
     "0..0......0.0...", "3.....2...4.....", Bell,
     "X..x............", "............x...", "..x...x...x..xx.", 2,
     {{55, 6}, {0, 2}, {60, 3}, {56, 1}, {55, 4}, {63, 3}, {60, 1}, {61, 4}}},
    {"Mission3", 138, {{33}, {33}, {41, true}, {43, true}, {33}, {36, true}, {38}, {40, true}},
     "0.0.3.0.0.3.0.2.", "3323323233233454", Staccato,
     "X...x..xX...x.x.", "....X..x....X.xx", "XxxxXxxxXxxxXxxx", 2,
     {{69, 1.5}, {64, 1.5}, {69, 1}, {72, 3}, {71, 1}, {69, 4}, {67, 2}, {71, 2}, {69, 1.5},
      {64, 1.5}, {69, 1}, {76, 3}, {72, 1}, {74, 2}, {69, 2}, {68, 4}}},
    {"Story", 68, {{38}, {34, true}, {43}, {33, true}, {38}, {41, true}, {43}, {33, true}},
     "", "0...2...3...2...", Bell,
     "x...............", "", "", 1,
     {{0, 16}, {62, 3}, {64, 1}, {65, 2}, {69, 2}, {67, 3}, {62, 1}, {64, 4}}},
    {"Ending", 80,
     {{38, true}, {43, true}, {35}, {33, true}, {38, true}, {43, true}, {33, true}, {38, true}},
     "0.......0.......", "0.2.3.4.5.4.3.2.", Bell,
     "x.......x.......", "", "", 1,
     {{62, 1.5}, {69, 0.5}, {69, 2}, {71, 1.5}, {69, 0.5}, {67, 2}, {66, 1.5}, {67, 0.5}, {66, 1},
      {62, 1}, {64, 4}, {62, 1.5}, {69, 0.5}, {69, 2}, {71, 1}, {73, 1}, {74, 2}, {73, 2}, {69, 2},
      {74, 4}}},
};
// clang-format on

const bool kRegistered = [] {
  // The job may run after this loop has ended, because score refers to an element of kScores and
  // not to a local copy. The table must stay above this initialiser, as globals in one file are
  // initialised in order.
  for (const Score& score : kScores)
    Recipe("Music/" + score.name, [&] { Performance(score).Save(); });
  return true;
}();

}  // namespace
}  // namespace bake
