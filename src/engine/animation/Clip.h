#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Vector.h"

namespace engine {

/// How a value travels between two keys.
enum class Ease { Linear, Smooth, In, Out, Step };

/// A value over time: keys in rising order, held before the first and after the last.
template <class T>
struct Curve {
  struct Key {
    float time;
    T value;
  };

  Curve() = default;
  Curve(std::initializer_list<Key> list, Ease easing = Ease::Linear) : keys(list), ease(easing) {}

  /// For float, Vec3 and Quat.
  T Evaluate(float time) const;

  std::vector<Key> keys;
  Ease ease = Ease::Linear;
};

/// What happens at the end of a clip. `Once` stops a ClipPlayer's clip and rewinds it; `Hold` lets
/// the time run on while the last pose stays. An Animator treats both as `Hold`.
enum class Wrap { Once, Loop, PingPong, Hold };

/// Keyed motion. Pose tracks name an object at any depth below the one that plays the clip ("" is
/// that object itself), so such clips can be shared. Fields, drivers and events are bound to one
/// particular object.
///
///   Clip("Pop", 0.3f).Scale("", {{0.0f, kZero}, {0.3f, kOne}}).At(0.3f, popup, &Popup::Shown)
struct Clip {
  template <class T>
  struct PoseTrack {
    std::string target;
    Curve<T> curve;
  };
  struct FieldTrack {
    Handle<Component> owner;
    float* field = nullptr;
    Curve<float> curve;
  };
  struct DriverTrack {
    Handle<Component> owner;
    std::function<void(float)> apply;
    Curve<float> curve;
  };
  struct Cue {
    float time;
    Handle<Component> owner;
    std::function<void()> call;
  };

  Clip(std::string clipName, float seconds, Wrap wrapMode = Wrap::Once);

  /// Local position, rotation and scale. Euler keys may span any number of turns.
  Clip& Position(std::string target, Curve<Vec3> curve);
  Clip& Rotation(std::string target, Curve<Quat> curve);
  Clip& EulerAngles(std::string target, const Curve<Vec3>& curve);
  Clip& Scale(std::string target, Curve<Vec3> curve);
  /// A float inside `owner`, such as `image.color.a`. Cross-fades blend it.
  Clip& Field(Component& owner, float& field, Curve<float> curve);
  /// Anything else: `apply` gets the value while `owner` lives. In a cross-fade the heavier wins.
  Clip& Drive(Component& owner, std::function<void(float)> apply, Curve<float> curve);
  /// An event, raised whenever forward play passes that time.
  Clip& At(float time, Component& owner, std::function<void()> call);
  template <class Owner, class Class>
  Clip& At(float time, Owner& owner, void (Class::*method)()) {
    return At(time, owner, [self = &owner, method] { (self->*method)(); });
  }

  std::string name;
  float length;  ///< Seconds.
  Wrap wrap;
  std::vector<PoseTrack<Vec3>> positions;
  std::vector<PoseTrack<Quat>> rotations;
  std::vector<PoseTrack<Vec3>> scales;
  std::vector<FieldTrack> fields;
  std::vector<DriverTrack> drivers;
  std::vector<Cue> cues;
};

using SharedClip = std::shared_ptr<const Clip>;

SharedClip Share(Clip clip);

}  // namespace engine
