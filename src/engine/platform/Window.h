#pragma once

#include <cstdint>
#include <functional>
#include <string>

struct SDL_Window;

namespace engine {

/// The game's window, and the loop that runs frames in it.
class Window {
 public:
  static constexpr int kLeastWidth = 320;
  static constexpr int kLeastHeight = 180;

  struct Options {
    std::string title;
    std::string icon;  ///< The resource path of a picture.
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
  };

  /// Throws std::runtime_error, with one line for the user, when there is no display or driver.
  explicit Window(const Options& options);

  /// Runs frames until the game quits, the window is closed, or SIGINT or SIGTERM arrives.
  void Run();

  /// Called once the first picture is on the screen.
  std::function<void()> afterFirstPicture;

 private:
  void TakeEvents();
  void FollowRequests();
  void Draw();
  /// Waits until the next frame is due, and returns the seconds since the last.
  float Pace();

  SDL_Window* window_;
  std::uint64_t lastFrame_ = 0;
  double nextFrame_ = 0.0;  ///< In counter ticks.
  bool captured_ = false;
};

}  // namespace engine
