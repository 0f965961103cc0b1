#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/Calendar.h"
#include "engine/core/Event.h"
#include "engine/math/Vector.h"

/// The engine as a program drives it: start, frames, stop. The window, the tests and the playtest
/// bot all run the same frames.
namespace engine::runtime {

struct Config {
  std::string dataFolder;  ///< Where the preferences and other saved files live.
  std::uint64_t seed = 1;
  Vec2 screenSize{1280.0f, 720.0f};
  /// The local time that a calendar of frames starts from; the system's clock when empty.
  std::optional<DateTime> calendar;
};

/// Begins from a clean engine, as a new process does: the clock at 0 and at time scale 1, the
/// calendar and random source as configured; no input, holds, posted or scheduled calls, scenes
/// or test responder; all layers colliding, high quality, and the local services as a launch
/// finds them. Throws std::runtime_error, with one line for the user, when the game cannot run.
void Start(const Config& config);

/// Runs one frame of the given real length. `draw` is called when the picture is ready.
void Frame(float seconds, const std::function<void()>& draw = {});

/// Carries out a requested scene load without waiting for the end of a frame.
void LoadRequestedScene();

/// Whether the program may end, once a quit is asked for. It saves; when that fails, the first
/// time at this run, and the game listens to UnsavedAtQuit, the quit is taken back and the event
/// raised, so that the player hears of it first. The next quit ends the program, saved or not.
bool ReadyToQuit();
/// See ReadyToQuit.
Event<>& UnsavedAtQuit();

/// Tells the components, takes the world down and saves the preferences.
void Stop();

}  // namespace engine::runtime
