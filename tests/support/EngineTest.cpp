/*
 * Starts the engine for each test on a temporary folder, steps it by fixed frames and gathers what
 * it logs. The listener is set before the engine starts and removed after it stops, so errors from
 * both ends count against the test.
 */
#include "support/EngineTest.h"

#include <cstdlib>
#include <filesystem>

#include "engine/Runtime.h"
#include "engine/core/Calendar.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/core/Strings.h"
#include "engine/platform/Device.h"
#include "engine/storage/Settings.h"

namespace engine {

EngineTest::EngineTest() : dataFolder_(::testing::TempDir() + "iron-meadows-XXXXXX") {
  // mkdtemp replaces the X's in the string itself, so dataFolder_ then holds the real path.
  if (!mkdtemp(dataFolder_.data())) throw std::runtime_error("cannot make " + dataFolder_);
  log::SetPrintLevel(std::getenv("IRON_VERBOSE") ? log::Level::Info : log::Level::Error);
  log::SetListener([this](log::Level level, std::string_view line) {
    lines_.emplace_back(line);
    if (level == log::Level::Error) errors_.emplace_back(line);
  });
  processState::Reset();
  settings::Clear();
  device::ForgetStandIns();
  device::SetLanguage("English");
  device::SetUrlOpener([](std::string_view) {});
  runtime::Start({.dataFolder = dataFolder_, .calendar = DateTime{2025, 6, 10, 12}});
}

EngineTest::~EngineTest() {
  runtime::Stop();
  // The listener points to this object, so it must go before the object does.
  log::SetListener({});
  if (!errors_.empty()) ADD_FAILURE() << errors_.size() << " logged errors, first: " << errors_[0];
  std::filesystem::remove_all(dataFolder_);
}

void EngineTest::Open(scene::Builder builder) {
  scene::Register("Test", std::move(builder));
  Open("Test");
}

void EngineTest::Open(std::string_view sceneName) {
  scene::Load(sceneName);
  runtime::LoadRequestedScene();
}

void EngineTest::Step(int frames) {
  for (int i = 0; i < frames; ++i) runtime::Frame(kFrame);
}

// Rounds to the nearest frame; less than half a frame runs none.
void EngineTest::StepFor(float seconds) { Step(RoundToInt(seconds / kFrame)); }

bool EngineTest::StepUntil(const std::function<bool()>& condition, float seconds) {
  // The condition is tested before the first frame and again after the last, so one that already
  // holds costs no time.
  for (int left = RoundToInt(seconds / kFrame); !condition(); --left) {
    if (left <= 0) return false;
    Step();
  }
  return true;
}

bool EngineTest::Logged(std::string_view text) const {
  return std::any_of(lines_.begin(), lines_.end(),
                     [&](const std::string& line) { return strings::Contains(line, text); });
}

// Only the errors are emptied; Logged still finds their lines.
std::vector<std::string> EngineTest::TakeErrors() { return std::exchange(errors_, {}); }

}  // namespace engine
