#pragma once

#include <functional>
#include <string_view>

namespace engine {
class Canvas2D;
}

/// Full-screen films.
namespace engine::video {

enum class Skip { Never, OnTouch };

/// Holds the game and plays an MP4: a resource path without extension, or the full path of a file.
/// With no window, or no such file, `finished` is called before this returns.
void Play(std::string_view path, Skip skip, std::function<void()> finished = {});
bool Playing();
/// Ends the film as if it had run out.
void Stop();

/// Fills the screen with the current picture; the renderer calls this.
void Draw(Canvas2D& canvas);

}  // namespace engine::video
