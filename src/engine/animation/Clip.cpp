/*
 * Builds clips out of keyed tracks and works out a curve's value at a given time. The chained
 * methods append to the clip's lists, storing curves as given except Euler angles, which become
 * quaternion keys. Share then freezes the finished clip behind a const pointer.
 */
#include "engine/animation/Clip.h"

namespace engine {
namespace {

float Eased(Ease ease, float t) {
  switch (ease) {
    case Ease::Smooth:
      return SmoothStep(0.0f, 1.0f, t);
    case Ease::In:
      return t * t;
    case Ease::Out:
      return t * (2.0f - t);
    // Progress stays at 0, so the earlier key's value holds until the next key's time.
    case Ease::Step:
      return 0.0f;
    case Ease::Linear:
      break;
  }
  return t;
}

}  // namespace

template <class T>
T Curve<T>::Evaluate(float time) const {
  if (keys.empty()) return T{};
  if (time >= keys.back().time) return keys.back().value;
  if (time < keys.front().time) return keys.front().value;
  // The tests above leave a time between the first and last key, so `after` has a key before it
  // and is not the end. With keys at 0 and 2 seconds, 0.5 gives a share of 0.25, which Ease::In
  // turns into 0.0625.
  const auto after = std::upper_bound(keys.begin(), keys.end(), time,
                                      [](float t, const Key& key) { return t < key.time; });
  const Key& before = *(after - 1);
  return Lerp(before.value, after->value, Eased(ease, InverseLerp(before.time, after->time, time)));
}

// Evaluate is defined in this source file, so other files can link it for just these types.
template struct Curve<float>;
template struct Curve<Vec3>;
template struct Curve<Quat>;

Clip::Clip(std::string clipName, float seconds, Wrap wrapMode)
    : name(std::move(clipName)), length(seconds), wrap(wrapMode) {}

Clip& Clip::Position(std::string target, Curve<Vec3> curve) {
  positions.push_back({std::move(target), std::move(curve)});
  return *this;
}

Clip& Clip::Rotation(std::string target, Curve<Quat> curve) {
  rotations.push_back({std::move(target), std::move(curve)});
  return *this;
}

Clip& Clip::EulerAngles(std::string target, const Curve<Vec3>& curve) {
  // Rotations blend the short way round, so long or eased stretches get keys in between.
  constexpr float kDegreesPerKey = 15.0f;
  constexpr int kEasedKeys = 10;
  Curve<Quat> turns;
  // The extra keys below already carry the easing, so the new curve must not ease again.
  turns.ease = curve.ease == Ease::Step ? Ease::Step : Ease::Linear;
  for (std::size_t i = 0; i < curve.keys.size(); ++i) {
    const auto& key = curve.keys[i];
    turns.keys.push_back({key.time, Euler(key.value)});
    if (i + 1 == curve.keys.size() || curve.ease == Ease::Step) continue;
    const auto& next = curve.keys[i + 1];
    // A linear turn from 0 to 360 degrees makes 24 pieces, so 23 keys in between.
    const int pieces = std::max(CeilToInt(Distance(key.value, next.value) / kDegreesPerKey),
                                curve.ease == Ease::Linear ? 1 : kEasedKeys);
    for (int piece = 1; piece < pieces; ++piece) {
      const float time = Lerp(key.time, next.time, static_cast<float>(piece) / pieces);
      turns.keys.push_back({time, Euler(curve.Evaluate(time))});
    }
  }
  return Rotation(std::move(target), std::move(turns));
}

Clip& Clip::Scale(std::string target, Curve<Vec3> curve) {
  scales.push_back({std::move(target), std::move(curve)});
  return *this;
}

// Keeps the address of `field`, which must therefore stay valid while `owner` lives.
Clip& Clip::Field(Component& owner, float& field, Curve<float> curve) {
  fields.push_back({owner, &field, std::move(curve)});
  return *this;
}

Clip& Clip::Drive(Component& owner, std::function<void(float)> apply, Curve<float> curve) {
  drivers.push_back({owner, std::move(apply), std::move(curve)});
  return *this;
}

Clip& Clip::At(float time, Component& owner, std::function<void()> call) {
  cues.push_back({time, owner, std::move(call)});
  return *this;
}

SharedClip Share(Clip clip) { return std::make_shared<const Clip>(std::move(clip)); }

}  // namespace engine
