/*
 * Opens the game's window and runs the main loop in it. Each turn waits for its time, takes the
 * waiting events, runs a frame that draws through Draw, and then carries out what the game asked
 * for. The window and the game speak through the app and input namespaces: screen size, focus and
 * input go in, while wishes for pointer capture, text entry and quitting come out.
 */
#include "engine/platform/Window.h"

#include <SDL.h>

#include <csignal>

#include "engine/Runtime.h"
#include "engine/core/Application.h"
#include "engine/input/Input.h"
#include "engine/input/InputQueue.h"
#include "engine/platform/Context.h"
#include "engine/platform/InputEvents.h"
#include "engine/render/TextureData.h"
#include "engine/render/gl/Frame.h"
#include "engine/storage/Prefs.h"

namespace engine {
namespace {

constexpr int kUsualFrameRate = 60;
constexpr int kMinimizedFrameRate = 20;

// Of this type because a signal handler may write little else. The handler only raises the flag,
// and Run sees it at its next turn.
volatile std::sig_atomic_t interrupted = 0;

void SetIcon(SDL_Window* window, const Texture& icon) {
  if (!icon) return;
  TextureData picture{.path = icon.path()};
  picture.Decode();
  // The surface borrows the decoded pixels, so picture must outlive it. SDL copies the icon for
  // itself, and both can go afterwards.
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormatFrom(picture.pixels.data(), picture.width, picture.height, 32,
                                         picture.width * 4, SDL_PIXELFORMAT_RGBA32);
  SDL_SetWindowIcon(window, surface);
  SDL_FreeSurface(surface);
}

Vec2 PixelSize(SDL_Window* window) {
  glm::ivec2 size;
  SDL_GL_GetDrawableSize(window, &size.x, &size.y);
  return {std::max(size.x, 1), std::max(size.y, 1)};
}

bool Has(SDL_Window* window, Uint32 flag) { return (SDL_GetWindowFlags(window) & flag) != 0; }

void OnWindowEvent(const SDL_WindowEvent& event) {
  if (event.event == SDL_WINDOWEVENT_FOCUS_GAINED) app::SetInBackground(false);
  if (event.event != SDL_WINDOWEVENT_FOCUS_LOST) return;
  // A key let go while another window has the focus may not be reported here, and would seem held.
  input::PushReleaseAll();
  app::SetInBackground(true);
  prefs::Flush();
}

// Repeats are left out, or holding the keys would flip the window back and forth. TakeEvents keeps
// this key press from the game.
bool TogglesFullscreen(const SDL_Event& event) {
  return event.type == SDL_KEYDOWN && !event.key.repeat && event.key.keysym.sym == SDLK_RETURN &&
         (event.key.keysym.mod & KMOD_ALT) != 0;
}

}  // namespace

Window::Window(const Options& options) {
  for (const int signal : {SIGINT, SIGTERM, SIGHUP})
    std::signal(signal, [](int) { interrupted = 1; });
  // Without these two, SDL would also report each touch as a mouse event and the reverse, and the
  // game would get one press twice.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  window_ = context::OpenWindow(options.title, options.width, options.height, options.fullscreen);
  SDL_SetWindowMinimumSize(window_, kLeastWidth, kLeastHeight);
  SetIcon(window_, Texture::Find(options.icon));
  // Missing a refresh would halve the rate of a driver that only just keeps up.
  SDL_GL_SetSwapInterval(context::IsSoftware() ? 0 : 1);
  // Set before the first events, whose positions are worked out from it.
  app::SetScreenSize(PixelSize(window_));
}

void Window::Run() {
  // Started afresh, so that loading done before Run does not count as part of the first frame.
  lastFrame_ = SDL_GetPerformanceCounter();
  // A signal ends the loop without waiting for ReadyToQuit, which is asked only after a request to
  // quit.
  while (!interrupted && !(app::QuitRequested() && runtime::ReadyToQuit())) {
    const float seconds = Pace();
    TakeEvents();
    runtime::Frame(seconds, [this] { Draw(); });
    FollowRequests();
  }
}

void Window::TakeEvents() {
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    if (event.type == SDL_QUIT) {
      app::Quit();
    } else if (event.type == SDL_WINDOWEVENT) {
      OnWindowEvent(event.window);
    } else if (TogglesFullscreen(event)) {
      // This bit is also part of SDL_WINDOW_FULLSCREEN_DESKTOP, so the test holds for both kinds.
      const bool full = Has(window_, SDL_WINDOW_FULLSCREEN);
      SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    } else {
      glm::ivec2 points;
      SDL_GetWindowSize(window_, &points.x, &points.y);
      // Pixels for each point: 2560 pixels across 1280 points give 2. The maximum keeps a width of
      // zero from being divided by.
      PushInputEvent(event, app::ScreenSize().x / static_cast<float>(std::max(points.x, 1)));
    }
  }
  app::SetScreenSize(PixelSize(window_));
}

void Window::FollowRequests() {
  if (captured_ != input::PointerCaptured()) {
    captured_ = !captured_;
    SDL_SetRelativeMouseMode(captured_ ? SDL_TRUE : SDL_FALSE);
  }
  // Compared with SDL's own state rather than a copy, because SDL may start text input by itself.
  if (input::TextEntry() != (SDL_IsTextInputActive() == SDL_TRUE)) {
    input::TextEntry() ? SDL_StartTextInput() : SDL_StopTextInput();
  }
  app::KeepsScreenAwake() ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
}

void Window::Draw() {
  if (Has(window_, SDL_WINDOW_MINIMIZED)) return;
  gl::DrawFrame({0, app::ScreenSize()});
  SDL_GL_SwapWindow(window_);
  // Emptied before the call, so it runs once, and a new function set from inside it is kept for
  // the next picture.
  if (afterFirstPicture) std::exchange(afterFirstPicture, nullptr)();
}

float Window::Pace() {
  int rate = app::TargetFrameRate() > 0 ? app::TargetFrameRate() : kUsualFrameRate;
  if (Has(window_, SDL_WINDOW_MINIMIZED)) rate = kMinimizedFrameRate;
  const auto frequency = static_cast<double>(SDL_GetPerformanceFrequency());
  const auto ready = static_cast<double>(SDL_GetPerformanceCounter());
  // Cutting to whole milliseconds makes the requested wait slightly short rather than long.
  if (nextFrame_ > ready) SDL_Delay(static_cast<Uint32>((nextFrame_ - ready) / frequency * 1000));
  // Counts on from the planned time when early, so small errors do not add up, and from now when
  // late, so a slow frame is not followed by a rush of them.
  nextFrame_ = std::max(nextFrame_, ready) + frequency / rate;

  const std::uint64_t now = SDL_GetPerformanceCounter();
  // Read after the wait, so the time returned includes it.
  return static_cast<float>(static_cast<double>(now - std::exchange(lastFrame_, now)) / frequency);
}

}  // namespace engine
