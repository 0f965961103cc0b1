#pragma once

#include <memory>

#include "engine/animation/Clip.h"

namespace engine {

class Mixer;

/// What the two kinds of animation component share: a place in the frame, and a mixer that blends
/// clips onto the objects below.
class Animated : public Component {
 public:
  Animated();
  ~Animated() override;

  /// Animates in real time, and so also while the game is paused.
  bool realTime = false;

  /// Advances every running animation; the frame loop calls this.
  static void AdvanceAll();

 protected:
  Mixer& mixer() { return *mixer_; }

 private:
  void OnEnable() final;
  void OnDisable() final;

  virtual void OnShown() {}
  /// The object was hidden, as opposed to the component being disabled.
  virtual void OnHidden() {}
  virtual void Advance(float seconds) = 0;

  std::unique_ptr<Mixer> mixer_;
  bool listed_ = false;
};

}  // namespace engine
