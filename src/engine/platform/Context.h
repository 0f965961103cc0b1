#pragma once

#include <string>

struct SDL_Window;

/// The process's one OpenGL ES 3 context. It lasts until the program ends.
namespace engine::context {

/// Opens the window, on the user's display. Throws with one line for the user.
SDL_Window* OpenWindow(const std::string& title, int width, int height, bool fullscreen);
/// Starts a context that needs no display, unless there is one already. Throws likewise.
void EnsureRunning();

bool HasWindow();
std::string DriverName();
/// Whether the processor does the drawing.
bool IsSoftware();

}  // namespace engine::context
