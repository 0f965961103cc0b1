// The maker's logo film: the pieces of a K lock together, and the name spreads out below it.

#include "bake/kit/Recipe.h"
#include "bake/story/Film.h"
#include "bake/story/Pen.h"

namespace bake::story {
namespace {

constexpr int kFilmWidth = 1280;
constexpr int kFilmHeight = 720;
constexpr float kSeconds = 3.2f;
constexpr float kImpact = 0.7f;  ///< When the pieces meet.
constexpr Color kAmber = Color::Hex(0xFFB020);
constexpr Color kPaper = Color::Hex(0xEEF2F5);

using Strokes = std::vector<std::vector<Vec2>>;

/// The name's letters, each 4 wide and 6 high.
const std::vector<Strokes>& Letters() {
  // Built once, on the first call, and then shared by all frames. Each stroke is a run of points
  // for Pen::Line. Letters that overrun by 0.2 do so on both sides, so their middle stays at x =
  // 2.
  static const std::vector<Strokes> letters{
      {{{0, 0}, {0, 6}}, {{4, 6}, {1.2f, 3}, {4, 0}}},
      {{{1, 0}, {0, 1}, {0, 5}, {1, 6}, {3, 6}, {4, 5}, {4, 1}, {3, 0}, {1, 0}}},
      {{{0, 0}, {0, 6}, {3, 6}, {4, 5}, {4, 3.6f}, {3, 2.6f}, {0, 2.6f}}, {{2.2f, 2.6f}, {4, 0}}},
      {{{-0.2f, 6}, {2, 0}, {4.2f, 6}}},
      {{{-0.2f, 0}, {2, 6}, {4.2f, 0}}, {{0.6f, 1.7f}, {3.4f, 1.7f}}},
      {{{0, 0}, {0, 6}, {4, 0}, {4, 6}}},
      {{{0, 6}, {4, 6}}, {{2, 6}, {2, 0}}},
      {{{0, 0}, {0, 6}}, {{4, 0}, {4, 6}}, {{0, 3}, {4, 3}}}};
  return letters;
}

void DrawEmblem(const Pen& pen, float time) {
  const float approach = InverseLerp(0.1f, kImpact, time);
  // Squaring makes the pieces speed up as they close: halfway through, at 0.4 s, they still have
  // 1.65 of the 2.2 to go. After the impact this relies on `approach` staying at 1.
  const float apart = 2.2f * (1.0f - approach * approach);
  pen.Tinted(kPaper.WithAlpha(approach))
      .At({-apart, 0})
      .Polygon({{-0.8f, -1}, {-0.8f, 0.75f}, {-0.55f, 1}, {-0.36f, 1}, {-0.36f, -1}});
  // The lower and the upper arm are mirror images that come in from their own corners, the lower
  // one darker.
  for (const float side : {-1.0f, 1.0f}) {
    pen.Tinted(kAmber.Scaled(side > 0 ? 1.0f : 0.82f).WithAlpha(approach))
        .At({apart * 0.7f, apart * side * 0.8f})
        .Polygon({{-0.26f, side * 0.04f}, {0.42f, side}, {0.98f, side}, {0.3f, side * 0.04f}});
  }
  if (time < kImpact) return;
  const float age = time - kImpact;
  pen.Tinted(kAmber.WithAlpha(std::exp(-3.0f * age))).Glow({}, 4.5f);
  // The same seed in each frame gives every spark the same speed and life throughout, so its
  // position depends on the age alone. An extra draw in the loop would change all later sparks.
  RandomStream random(7);
  for (int spark = 0; spark < 70; ++spark) {
    const Vec2 speed = random.InsideUnitCircle() * Vec2{6.0f, 3.5f};
    const auto at = [&](float t) {
      // Drag brings a spark to rest about `speed` away from the centre, while the last term pulls
      // it down ever faster.
      return speed * (1 - std::exp(-2.5f * t)) - Vec2{0, 0.4f * t * t};
    };
    // The ramp runs backwards: full until 0.2 s, then gone at the spark's random lifetime.
    pen.Tinted(kAmber.WithAlpha(Ramp(random.Range(0.5f, 1.6f), 0.2f, age)))
        .Limb(at(age), at(age + 0.04f), 0.005f, 0.014f);
  }
}

void DrawName(const Pen& pen, float time) {
  // The square root spreads the letters quickly at first and then slowly: a quarter of the way
  // through, the pitch is already 6.9.
  const float pitch = Lerp(6.4f, 7.4f, std::sqrt(InverseLerp(kImpact, kSeconds, time)));
  const int count = static_cast<int>(Letters().size());
  for (int i = 0; i < count; ++i) {
    const float place = i - (count - 1) / 2.0f;
    // The name appears from the middle outwards: the inner two of the eight letters start at 0.845
    // s, the outer two at 1.115 s.
    const float start = kImpact + 0.1f + 0.09f * std::abs(place);
    if (time < start) continue;
    // Dimmed rather than see-through, or the strokes would show where they overlap.
    const Color ink = Lerp(Color::Hex(0x141A22), kPaper, Ramp(start, start + 0.4f, time));
    for (const auto& stroke : Letters()[i])
      pen.Tinted(ink).At({place * pitch - 2, 0}).Line(stroke, 0.42f);
  }
}

Image DrawFrame(float time) {
  Image image(kFilmWidth, kFilmHeight, colors::kBlack);
  const Pen pen{image, {kFilmWidth / 2, 290}, 105.0f, Color::Hex(0x2A3848)};
  pen.Glow({0, -0.6f}, 9.0f);
  DrawEmblem(pen, time);
  DrawName(pen.At({0, -2.1f}, 0.09f), time);
  // Fades in over 0.3 s and out from 2.6 s, reaching black 0.05 s before the end.
  const float shown = Ramp(0.0f, 0.3f, time) * Ramp(kSeconds - 0.05f, kSeconds - 0.6f, time);
  return image.Apply([shown](Vec2, Color color) { return color.Scaled(shown); });
}

/// A rising swell, and then an anvil's ring over a low boom.
float SoundAt(float time) {
  const auto tone = [](float hertz, float t) { return std::sin(2.0f * kPi * hertz * t); };
  if (time < kImpact) {
    const float swell = time / kImpact;
    // Since the pitch is multiplied by the time, it climbs twice as fast as it reads: the first
    // tone reaches 190 Hz at the impact, not 130. The ramp silences the swell just before the cut,
    // which would otherwise click.
    return 0.1f * swell * swell * Ramp(kImpact, kImpact - 0.03f, time) *
           (tone(70 + 60 * swell, time) + tone(105 + 90 * swell, time));
  }
  const float age = time - kImpact;
  float sample = 0.35f * tone(55, age) * std::exp(-2.2f * age);
  for (const float hertz : {220.0f, 330.0f, 587.0f, 880.0f, 1397.0f, 2349.0f}) {
    // Higher tones die away sooner, as in struck metal: 220 Hz fades at about 1.4 a second, 2349
    // Hz at 4.9. All the peaks together come to 0.77, which stays below 1.
    sample += 0.07f * tone(hertz, age) * std::exp(-age * (1.0f + hertz / 600.0f));
  }
  return sample * Ramp(kSeconds, kSeconds - 0.6f, time);
}

const Recipe kLogo("Story/StudioLogo", [] {
  Film{kFilmWidth, kFilmHeight, kSeconds, DrawFrame, SoundAt}.Save(
      "Streaming/Korvanth_Logo_crossfade.mp4");
});

}  // namespace
}  // namespace bake::story
