/*
 * Takes the game from the command line to the window's loop, and turns a std::exception into a
 * message and exit code 1. Settings and art are dealt with before the session starts, so a failure
 * there has no world to take down. The session is made before the window and so outlives it.
 */
#include <fmt/core.h>

#include <random>

#include "app/Options.h"
#include "content/Scenes.h"
#include "engine/Runtime.h"
#include "engine/audio/Audio.h"
#include "engine/core/Application.h"
#include "engine/core/Scene.h"
#include "engine/platform/Device.h"
#include "engine/platform/Window.h"
#include "engine/storage/Files.h"
#include "engine/storage/Resources.h"
#include "engine/storage/Settings.h"

namespace {

using namespace engine;

void LoadSettings(const game::Options& options) {
  // A file named on the command line is loaded without asking whether it exists; the usual one may
  // be absent.
  if (!options.settingsFile.empty()) return settings::Load(options.settingsFile);
  const std::string usual = fmt::format("{}/{}", options.dataFolder, settings::kDefaultFile);
  if (files::Exists(usual)) settings::Load(usual);
}

void RequireResources() {
  if (resources::List("Shaders", ".glsl").empty() || resources::List("Places", ".glb").empty()) {
    throw std::runtime_error(
        "The game's art is missing; run ./play in the source folder to build it");
  }
}

/// Saves and takes the world down, however the game ends.
struct Session {
  explicit Session(const runtime::Config& config) { runtime::Start(config); }
  ~Session() { runtime::Stop(); }
};

void Play(const game::Options& options) {
  LoadSettings(options);
  RequireResources();
  const Session session({.dataFolder = options.dataFolder, .seed = std::random_device()()});
  Window window(options.window);
  audio::OpenSpeakers();
  // Scenes must be registered before number 0 can be loaded.
  game::RegisterScenes();
  scene::Load(0);
  runtime::LoadRequestedScene();
  if (options.timeFirstPicture) {
    window.afterFirstPicture = [] {
      // Doubled braces print as single ones: 0.4123 seconds give {"first_picture_ms":412}.
      fmt::print("{{\"first_picture_ms\":{:.0f}}}\n", device::SecondsSinceLaunch() * 1000.0);
      app::Quit();
    };
  }
  window.Run();
}

}  // namespace

int main(int argc, char** argv) {
  try {
    // Empty options, after help or the version, also end with 0.
    if (const auto options = game::ParseOptions(argc, argv)) Play(*options);
    return 0;
  } catch (const std::exception& error) {
    fmt::print(stderr, "iron-meadows: {}\n", error.what());
    device::ShowMessage(game::kGameName, error.what());
    return 1;
  }
}
