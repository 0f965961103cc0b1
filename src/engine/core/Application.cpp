/*
 * Keeps the program-wide state that the frame loop and the game share: posted callbacks, holds,
 * screen settings, and background and quit requests. Apart from the quit flag it is plain data
 * with no locking, so it belongs to one thread.
 */
#include "engine/core/Application.h"

#include <atomic>

#include "engine/core/World.h"
#include "engine/storage/Prefs.h"

namespace engine::app {
namespace {

std::vector<std::function<void()>> posted;
Vec2 screenSize{1280.0f, 720.0f};
constexpr int kDefaultFrameRate = 60;
int targetFrameRate = kDefaultFrameRate;
int holds = 0;
bool screenAwake = false;
bool inBackground = false;
/// Atomic, because a signal handler may ask to quit.
std::atomic<bool> quitRequested = false;

}  // namespace

void Post(std::function<void()> callback) { posted.push_back(std::move(callback)); }

void RunPosted() {
  // The list is emptied before the first callback runs. One that posts again adds to the new list,
  // which waits for the next call, so the loop neither breaks nor runs forever.
  for (const auto& callback : std::exchange(posted, {})) Guarded(nullptr, callback);
}

Vec2 ScreenSize() { return screenSize; }
void SetScreenSize(Vec2 size) { screenSize = {std::max(size.x, 1.0f), std::max(size.y, 1.0f)}; }

int TargetFrameRate() { return targetFrameRate; }
void SetTargetFrameRate(int rate) { targetFrameRate = rate; }
bool KeepsScreenAwake() { return screenAwake; }
void KeepScreenAwake(bool awake) { screenAwake = awake; }

void Hold() { ++holds; }
// A Release without a Hold is ignored rather than cancelling a later Hold.
void Release() { holds = std::max(0, holds - 1); }
bool Held() { return holds > 0; }

Event<float>& Ticked() {
  static Event<float> event;
  return event;
}

void SetInBackground(bool background) {
  if (std::exchange(inBackground, background) == background) return;
  World::AnnouncePause(background);
  BackgroundChanged().Raise(background);
  // A phone may end a background process without a word.
  if (background) prefs::Flush();
}

Event<bool>& BackgroundChanged() {
  static Event<bool> event;
  return event;
}

void Quit() { quitRequested = true; }
bool QuitRequested() { return quitRequested; }
void CancelQuit() { quitRequested = false; }

// Sets the background flag without announcing it. The screen size and the event subscribers are
// kept.
void Reset() {
  posted.clear();
  holds = 0;
  targetFrameRate = kDefaultFrameRate;
  screenAwake = false;
  inBackground = false;
  quitRequested = false;
}

}  // namespace engine::app
