#include "engine/platform/Context.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <X11/Xlib.h>
#include <fmt/core.h>
#include <malloc.h>
#include <unistd.h>

#include <cstdlib>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/platform/Device.h"
#include "engine/render/gl/Name.h"
#include "engine/storage/Prefs.h"

namespace engine::context {
namespace {

SDL_Window* window = nullptr;
SDL_GLContext glContext = nullptr;
bool visible = false;
std::string driverName;
std::string driverVendor;
std::string driverVersion;
/// The game's own process. A box of last words is shown from a copy of it, which holds the same
/// unsaved values and the same open store.
pid_t gameProcess = 0;

void Close() {
  glFinish();
  gl::Name::driverRunning = false;
  SDL_GL_DeleteContext(glContext);
  SDL_DestroyWindow(window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

/// Once the display's connection breaks, Xlib would end the process with exit, whose handlers
/// (Close, SDL's, the driver's) then call into the dead display and can wait on it for good. What
/// the player has is saved instead, and the process ends at once, touching the display no more.
/// The copy that shows a box only ends: the game itself saves, once the copy is gone.
int LeaveLostDisplay(Display* /*display*/) {
  if (getpid() == gameProcess) {
    log::Warning("The display has gone, so the game ends");
    prefs::Flush();
  }
  std::_Exit(EXIT_FAILURE);
}

bool StartVideo() {
  // Left to adapt, the allocator keeps the memory of every decoded picture for good. Held lower,
  // the pixels of the pictures being decoded during a load go back as soon as they are sent,
  // instead of leaving holes in the heap until the frame ends.
  mallopt(M_MMAP_THRESHOLD, 128 << 10);
  mallopt(M_TRIM_THRESHOLD, 8 << 20);
  // The driver's drawing threads, and those that decode pictures, would each take a heap of their
  // own, and the allocator gives back the unused end of only the first.
  mallopt(M_ARENA_MAX, 1);
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
  // For every connection to the display, the driver's own included.
  gameProcess = getpid();
  XSetIOErrorHandler(LeaveLostDisplay);
  return true;
}

void Create(const std::string& title, int width, int height, Uint32 flags) {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
    SDL_GL_SetAttribute(channel, 8);
  }
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                            height, flags | SDL_WINDOW_OPENGL);
  if (window) glContext = SDL_GL_CreateContext(window);
  if (!glContext) {
    // A driver named by the user may simply be one that cannot draw.
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    throw std::runtime_error(
        asked ? fmt::format("No OpenGL ES 3 with the video driver {} ({}); unset SDL_VIDEODRIVER",
                            SDL_GetCurrentVideoDriver(), SDL_GetError())
              : fmt::format(
                    "No OpenGL ES 3 driver ({}); install libgl1-mesa-dri, libegl1 and libgles2",
                    SDL_GetError()));
  }
  driverName = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  driverVendor = reinterpret_cast<const char*>(glGetString(GL_VENDOR));
  driverVersion = reinterpret_cast<const char*>(glGetString(GL_VERSION));
  gl::Name::driverRunning = true;
  std::atexit(Close);
}

}  // namespace

SDL_Window* OpenWindow(const std::string& title, int width, int height, bool fullscreen) {
  // Wayland cannot be there without this folder, and would complain aloud on being tried.
  if (!SDL_getenv("XDG_RUNTIME_DIR")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,KMSDRM");
  // With no display SDL falls back on drivers that show nothing, which nobody wants unasked.
  const bool started = StartVideo();
  const char* asked = SDL_getenv("SDL_VIDEODRIVER");
  if (!started && asked) {
    throw std::runtime_error(fmt::format(
        "The video driver \"{}\" of SDL_VIDEODRIVER cannot start ({}); unset SDL_VIDEODRIVER",
        asked, SDL_GetError()));
  }
  const std::string_view driver = started ? SDL_GetCurrentVideoDriver() : "";
  const bool blind = driver == "offscreen" || driver == "dummy" || driver == "evdev";
  if (!started || (blind && !asked)) {
    throw std::runtime_error("No display; start the game from a desktop session, or set DISPLAY");
  }
  Create(title, width, height,
         SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
             (fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0));
  visible = true;
  return window;
}

void EnsureRunning() {
  if (glContext) return;
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  if (!StartVideo()) throw std::runtime_error(fmt::format("Cannot draw: {}", SDL_GetError()));
  Create("", 16, 16, SDL_WINDOW_HIDDEN);
}

bool HasWindow() { return visible; }
std::string DriverName() { return driverName; }

bool IsSoftware() {
  return strings::Contains(driverName, "llvmpipe") || strings::Contains(driverName, "softpipe");
}

}  // namespace engine::context

namespace engine::device {

Graphics DescribeGraphics() {
  using namespace context;
  if (driverName.empty()) return {};
  // The renderer asks for OpenGL ES 3.0, draws on one thread and has a sun shadow map.
  return {.name = driverName,
          .vendor = driverVendor,
          .version = driverVersion,
          .type = "OpenGLES3",
          .shaderLevel = 35,
          .supportsShadows = true};
}

}  // namespace engine::device
