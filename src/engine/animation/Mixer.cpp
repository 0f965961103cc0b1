/*
 * Collects weighted samples of clips and writes their average to objects and fields. The first
 * Sample of a clip resolves its track names into slots, and clips that name the same object or
 * float share a slot, which is where they blend. Apply writes the slots and clears their weights,
 * then runs the drivers.
 */
#include "engine/animation/Mixer.h"

#include "engine/core/Object.h"

namespace engine {
namespace {

float ClipTime(const Clip& clip, float time, Wrap wrap) {
  // Keeps a length of zero away from the wrapping below.
  if (clip.length <= 0.0f) return 0.0f;
  if (wrap == Wrap::Loop) return Repeat(time, clip.length);
  if (wrap == Wrap::PingPong) return PingPong(time, clip.length);
  return Clamp(time, 0.0f, clip.length);
}

/// How many times play has reached a cue by `time`. Nothing is reached before play has moved.
int TimesReached(const Clip& clip, float cueTime, float time, Wrap wrap) {
  // A cue at time 0 counts as unreached at 0 and reached at 0.1, so the first step forward raises
  // it.
  if (time <= 0.0f || time < cueTime) return 0;
  if (clip.length <= 0.0f || wrap == Wrap::Once || wrap == Wrap::Hold) return 1;
  // Ping-pong counts a cue once per trip there and back. With length 2 and a cue at 0.5, the count
  // is 1 at 3.5 seconds, on the way back, and 2 at 4.6.
  const float period = wrap == Wrap::Loop ? clip.length : 2.0f * clip.length;
  return 1 + FloorToInt((time - cueTime) / period);
}

}  // namespace

int Mixer::Add(SharedClip clip) {
  bindings_.push_back({std::move(clip)});
  return static_cast<int>(bindings_.size()) - 1;
}

int Mixer::TargetSlot(Object& root, const std::string& name) {
  // A shared clip may name parts that this model lacks; those tracks then move nothing.
  Object* object = name.empty() ? &root : root.FindInTree(name);
  for (std::size_t i = 0; i < targets_.size(); ++i) {
    if (targets_[i].object == object) return static_cast<int>(i);
  }
  targets_.push_back({object});
  return static_cast<int>(targets_.size()) - 1;
}

int Mixer::FieldSlot(const Clip::FieldTrack& track) {
  for (std::size_t i = 0; i < fields_.size(); ++i) {
    if (fields_[i].address == track.field) return static_cast<int>(i);
  }
  fields_.push_back({track.owner, track.field});
  return static_cast<int>(fields_.size()) - 1;
}

// Sample walks the slots with one iterator, so the order of track kinds here must match the order
// there.
void Mixer::Bind(Object& root, Binding& binding) {
  const Clip& clip = *binding.clip;
  for (const auto& track : clip.positions) binding.slots.push_back(TargetSlot(root, track.target));
  for (const auto& track : clip.rotations) binding.slots.push_back(TargetSlot(root, track.target));
  for (const auto& track : clip.scales) binding.slots.push_back(TargetSlot(root, track.target));
  for (const auto& track : clip.fields) binding.slots.push_back(FieldSlot(track));
  binding.bound = true;
}

void Mixer::Sample(Object& root, int index, float time, Wrap wrap, float weight) {
  if (weight <= 0.0f) return;
  Binding& binding = bindings_[index];
  if (!binding.bound) Bind(root, binding);
  const Clip& clip = *binding.clip;
  time = ClipTime(clip, time, wrap);

  auto slot = binding.slots.begin();
  for (const auto& track : clip.positions) {
    // Weights need not add up to 1: Blend divides by their sum, so a lone clip of tiny weight
    // shows in full, and weights 1 and 3 give the second clip three quarters.
    targets_[*slot++].position.Add(track.curve.Evaluate(time), weight);
  }
  for (const auto& track : clip.rotations) {
    targets_[*slot++].rotation.Add(track.curve.Evaluate(time), weight);
  }
  for (const auto& track : clip.scales) {
    targets_[*slot++].scale.Add(track.curve.Evaluate(time), weight);
  }
  for (const auto& track : clip.fields) {
    fields_[*slot++].blend.Add(track.curve.Evaluate(time), weight);
  }
  // The raw pointer stays good because the binding holds a share of the clip.
  if (!clip.drivers.empty()) driven_.push_back({&clip, time, weight});
}

void Mixer::Apply() {
  for (Target& target : targets_) {
    Object* object = target.object.get();
    if (!object) continue;
    if (target.position.Take()) object->SetLocalPosition(target.position.value);
    if (target.rotation.Take()) object->SetLocalRotation(target.rotation.value);
    if (target.scale.Take()) object->SetLocalScale(target.scale.value);
  }
  for (Field& field : fields_) {
    // Take comes first, so the weight is cleared even when the owner is gone.
    if (field.blend.Take() && field.owner) *field.address = field.blend.value;
  }
  if (driven_.empty()) return;

  // The list is taken out first, since a driver may run code that samples again.
  std::vector<Driven> driven = std::exchange(driven_, {});
  // The heaviest clip is applied last and so has the final say; at equal weights, the one sampled
  // later does.
  std::stable_sort(driven.begin(), driven.end(),
                   [](const Driven& a, const Driven& b) { return a.weight < b.weight; });
  for (const Driven& sample : driven) {
    for (const auto& track : sample.clip->drivers) {
      if (track.owner) track.apply(track.curve.Evaluate(sample.time));
    }
  }
}

// Compares counts, so backward play raises nothing, and a step that spans several loops raises a
// cue once.
void Mixer::RaiseCues(const Clip& clip, float from, float to, Wrap wrap) {
  for (const Clip::Cue& cue : clip.cues) {
    const bool passed =
        TimesReached(clip, cue.time, to, wrap) > TimesReached(clip, cue.time, from, wrap);
    if (passed && cue.owner) Guarded(cue.owner.get(), cue.call);
  }
}

}  // namespace engine
