#pragma once

#include <functional>

#include "engine/core/Event.h"
#include "engine/math/Vector.h"

/// The running program, as the game sees it.
namespace engine::app {

/// Queues a callback for the start of the next frame, also at time scale 0 and across scene loads.
/// This is how web replies and outside services reach the game.
void Post(std::function<void()> callback);
/// Runs what has been posted so far; the frame loop calls this.
void RunPosted();

/// The size of the picture in pixels. It can change between any two frames.
Vec2 ScreenSize();
void SetScreenSize(Vec2 size);

/// Frames a second that the window aims for.
int TargetFrameRate();
void SetTargetFrameRate(int rate);
/// Whether the screen saver is kept away.
bool KeepsScreenAwake();
void KeepScreenAwake(bool awake);

/// While anything holds the game (a full-screen video or ad) frames only take input, run posted
/// callbacks and draw: no time passes and no component updates. Holds are counted.
void Hold();
void Release();
bool Held();
/// Raised with the real frame length in every frame, held or not.
Event<float>& Ticked();

/// Tells every component, and then BackgroundChanged, when the state changes.
void SetInBackground(bool background);
Event<bool>& BackgroundChanged();

/// Ends the program after this frame.
void Quit();
bool QuitRequested();
/// Takes back a quit that was asked for, so that the player can first be asked something.
void CancelQuit();

/// Back to how a launch finds it: nothing held or posted, no quit asked, in the foreground, at the
/// default frame rate, the screen saver allowed. runtime::Start calls this.
void Reset();

}  // namespace engine::app
