#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <functional>
#include <memory>

#include "engine/Runtime.h"
#include "engine/core/Application.h"
#include "engine/platform/Context.h"
#include "engine/platform/Window.h"
#include "engine/storage/Prefs.h"
#include "support/DiskFull.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

/// Opens the window with these variables set (an empty value unsets one), and ends the process
/// with the error's one line on the standard error.
[[noreturn]] void OpenWith(const std::vector<std::pair<const char*, const char*>>& environment) {
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) unsetenv(name);
  for (const auto& [name, value] : environment) setenv(name, value, 1);
  try {
    context::OpenWindow("Test", 320, 180, false);
  } catch (const std::runtime_error& error) {
    std::fputs(error.what(), stderr);
    std::_Exit(1);
  }
  std::_Exit(0);
}

TEST(Window, WithoutADisplayOrADriverThatDrawsItSaysWhatToDo) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(OpenWith({}), ::testing::ExitedWithCode(1), "No display; .*set DISPLAY");
  EXPECT_EXIT(OpenWith({{"DISPLAY", ":999"}}), ::testing::ExitedWithCode(1), "No display");
  EXPECT_EXIT(OpenWith({{"SDL_VIDEODRIVER", "nonesuch"}}), ::testing::ExitedWithCode(1),
              "\"nonesuch\" of SDL_VIDEODRIVER cannot start .*unset SDL_VIDEODRIVER");
  EXPECT_EXIT(OpenWith({{"SDL_VIDEODRIVER", "dummy"}}), ::testing::ExitedWithCode(1),
              "No OpenGL ES 3 with the video driver dummy .*unset SDL_VIDEODRIVER");
  // Asked for by name, a driver that shows nothing is allowed: the bot and the tests use it.
  EXPECT_EXIT(OpenWith({{"SDL_VIDEODRIVER", "offscreen"}}), ::testing::ExitedWithCode(0), "");
}

class WindowTest : public EngineTest {
 protected:
  /// Runs `body` in a child process with a window that shows nothing, on this test's store, and
  /// gives the status that the child ended with, or -1 when it did not end by itself.
  int InWindowedChild(const std::function<int(Window&)>& body) {
    prefs::Close();
    const pid_t child = fork();
    if (child == 0) {
      setenv("SDL_VIDEODRIVER", "offscreen", 1);
      prefs::Open(dataFolder());
      Window window({});
      std::_Exit(body(window));
    }
    int status = 0;
    waitpid(child, &status, 0);
    prefs::Open(dataFolder());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
};

TEST_F(WindowTest, AnInterruptOrATerminationEndsTheLoopAndSavesTheGame) {
  for (const int signal : {SIGINT, SIGTERM}) {
    const int status = InWindowedChild([signal](Window& window) {
      prefs::SetInt("signal", signal);
      raise(signal);
      window.Run();
      runtime::Stop();
      return 0;
    });
    EXPECT_EQ(status, 0) << "after signal " << signal;
    EXPECT_EQ(prefs::GetInt("signal"), signal);
  }
}

TEST_F(WindowTest, AQuitThatCannotSaveWaitsOnceForThePlayerToBeTold) {
  // The player hears of it, frees the disk or not, and quits again: the exit status counts the
  // times that they were told.
  for (const bool freed : {false, true}) {
    const int told = InWindowedChild([freed](Window& window) {
      auto full = std::make_unique<DiskFull>();
      int times = 0;
      runtime::UnsavedAtQuit().Add([&] {
        ++times;
        if (freed) full.reset();
        app::Quit();
      });
      prefs::SetInt("freed", freed ? 1 : 0);
      app::Quit();
      window.Run();
      full.reset();
      return times;
    });
    EXPECT_EQ(told, 1) << "freed " << freed;
    // Unless the disk was freed, the value would have been lost with the process.
    EXPECT_EQ(prefs::Has("freed"), freed);
  }
}

}  // namespace
}  // namespace engine
