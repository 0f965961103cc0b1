#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"

namespace engine {

/// Writes into the Text on its object letter by letter, in game time.
class Typewriter final : public Component {
 public:
  /// Replaces whatever is being typed. `done` is called after the last letter.
  void Type(std::string text, float secondsPerLetter, std::function<void()> done = {});
  /// Leaves the label as it is; `done` is not called.
  void StopTyping() { Stop(&Typewriter::Write); }
  bool typing() const { return IsRunning(&Typewriter::Write); }

 private:
  Routine Write(std::string text, float secondsPerLetter, std::function<void()> done);
};

}  // namespace engine
