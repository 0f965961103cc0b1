/*
 * Runs the game one fixed frame at a time with no real network, and is the base the bot and the
 * benchmarks drive. The constructor starts the runtime and registers the scenes, so Open can load
 * one; the destructor stops it. Whatever advances the game goes through Step, which also reports
 * timings and calls afterFrame.
 */
#include "playtest/Session.h"

#include <chrono>
#include <cstdlib>

#include "content/Scenes.h"
#include "engine/Runtime.h"
#include "engine/net/Http.h"
#include "engine/platform/Device.h"

namespace playtest {

Session::Session(const std::string& dataFolder, std::uint64_t seed, int daysLater,
                 Vec2 screenSize) {
  log::SetPrintLevel(std::getenv("IRON_VERBOSE") ? log::Level::Info : log::Level::Error);
  device::SetLanguage("English");
  device::SetUrlOpener([](std::string_view) {});
  runtime::Start({.dataFolder = dataFolder,
                  .seed = seed,
                  .screenSize = screenSize,
                  .calendar = DateTime{2025, 6, 10, 12}.PlusDays(daysLater)});
  http::SetResponder([](const http::Request&) { return http::Response{.error = "offline"}; });
  RegisterScenes();
}

Session::~Session() { runtime::Stop(); }

void Session::Open(std::string_view sceneName) {
  scene::Load(sceneName);
  runtime::LoadRequestedScene();
}

void Session::Step() {
  if (!timed) {
    runtime::Frame(kFrame, draw);
  } else {
    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    // Both marks begin at the start, so a frame that never reaches the callback counts wholly as
    // stepping, with zero drawing.
    Clock::time_point drawn = start;
    Clock::time_point stepped = start;
    runtime::Frame(kFrame, [&] {
      stepped = Clock::now();
      if (draw) draw();
      drawn = Clock::now();
    });
    const auto end = Clock::now();
    const auto ms = [](auto span) {
      return std::chrono::duration<double, std::milli>(span).count();
    };
    // What comes after the drawing, such as a scene load, is stepping too.
    timed(ms(stepped - start) + ms(end - drawn), ms(drawn - stepped));
  }
  if (afterFrame) afterFrame();
}

void Session::StepFor(float seconds) {
  // Rounds to whole frames: 0.4 seconds is 24 steps, and less than half a frame is none.
  for (int left = RoundToInt(seconds / kFrame); left > 0; --left) Step();
}

}  // namespace playtest
