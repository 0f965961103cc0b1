#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "common/TemporaryFolder.h"
#include "engine/core/Calendar.h"
#include "engine/ui/Hand.h"
#include "foundation/Common.h"

namespace playtest {

using namespace game;

/// A scratch data folder for one run, removed with everything in it.
struct TemporaryFolder : tools::TemporaryFolder {
  TemporaryFolder() : tools::TemporaryFolder("iron-meadows-playtest") {}
};

/// One run of the real game with no window, no speakers and no network, on a fixed calendar. The
/// game keeps statics, so a process has only one.
class Session {
 public:
  static constexpr float kFrame = 1.0f / 60.0f;

  Session(const std::string& dataFolder, std::uint64_t seed, int daysLater = 0,
          Vec2 screenSize = {1280.0f, 720.0f});
  ~Session();
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  /// Loads a scene at once.
  void Open(std::string_view sceneName);
  void Step();
  void StepFor(float seconds);

  /// Called after every frame, also those that the hand runs.
  std::function<void()> afterFrame;
  /// Draws each frame when set, such as render::DrawOffscreen.
  std::function<void()> draw;
  /// Told how long each frame took to step and then to draw, in milliseconds.
  std::function<void(double step, double draw)> timed;
  Hand hand{[this] { Step(); }};
};

}  // namespace playtest
