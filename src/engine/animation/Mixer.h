#pragma once

#include <deque>
#include <vector>

#include "engine/animation/Clip.h"

namespace engine {

/// Blends weighted clips onto the objects and fields that they name.
class Mixer {
 public:
  /// Returns the number by which the clip is sampled. Its targets are looked up at first use.
  int Add(SharedClip clip);

  /// Adds the pose of the clip numbered `index` at some time of its playback to the blend.
  void Sample(Object& root, int index, float time, Wrap wrap, float weight);
  /// Writes the blend, and begins a new one. What no sampled clip names stays as it is.
  void Apply();

  /// Raises the events that forward play passes from one time up to another.
  static void RaiseCues(const Clip& clip, float from, float to, Wrap wrap);

 private:
  template <class T>
  struct Blend {
    T value{};
    float weight = 0.0f;

    void Add(const T& sample, float share) {
      value = weight > 0.0f ? Lerp(value, sample, share / (weight + share)) : sample;
      weight += share;
    }
    bool Take() { return std::exchange(weight, 0.0f) > 0.0f; }
  };
  struct Target {
    Handle<Object> object;
    Blend<Vec3> position;
    Blend<Quat> rotation;
    Blend<Vec3> scale;
  };
  struct Field {
    Handle<Component> owner;
    float* address = nullptr;
    Blend<float> blend;
  };
  struct Binding {
    SharedClip clip;
    bool bound = false;
    /// For each track of the clip, in order, its place in targets_ or fields_.
    std::vector<int> slots;
  };
  struct Driven {
    const Clip* clip;
    float time;
    float weight;
  };

  void Bind(Object& root, Binding& binding);
  int TargetSlot(Object& root, const std::string& name);
  int FieldSlot(const Clip::FieldTrack& track);

  std::deque<Binding> bindings_;
  std::vector<Target> targets_;
  std::vector<Field> fields_;
  std::vector<Driven> driven_;
};

}  // namespace engine
