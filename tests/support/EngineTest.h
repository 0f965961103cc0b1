#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Scene.h"

namespace engine {

/// Runs the real engine with no window and no speakers, on an empty data folder, a fixed seed and
/// a fixed calendar. Each test begins from a clean engine (runtime::Start) and, in the game's
/// programs, a fresh game state (processState::Reset). Any logged error that the test does not
/// take fails it.
class EngineTest : public ::testing::Test {
 public:
  ~EngineTest() override;

 protected:
  static constexpr float kFrame = 1.0f / 60.0f;

  EngineTest();

  /// Loads a scene now; its components are awake and started on return.
  void Open(scene::Builder builder);
  void Open(std::string_view sceneName);

  void Step(int frames = 1);
  void StepFor(float seconds);
  /// False when the time runs out first.
  [[nodiscard]] bool StepUntil(const std::function<bool()>& condition, float seconds = 10.0f);

  /// Whether any line logged so far holds this text.
  bool Logged(std::string_view text) const;
  /// The errors logged so far, which then no longer fail the test.
  std::vector<std::string> TakeErrors();

  const std::string& dataFolder() const { return dataFolder_; }

 private:
  std::string dataFolder_;
  std::vector<std::string> lines_;
  std::vector<std::string> errors_;
};

}  // namespace engine
