#include "engine/Runtime.h"

#include "engine/animation/Animated.h"
#include "engine/audio/Audio.h"
#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/core/Scheduler.h"
#include "engine/core/World.h"
#include "engine/input/InputQueue.h"
#include "engine/navigation/NavMesh.h"
#include "engine/net/Http.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Pointing.h"
#include "engine/storage/Files.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Ui.h"

namespace engine::runtime {
namespace {

/// Whether the player has been told at this run that a quit would lose what could not be saved.
bool toldOfUnsavedQuit = false;

/// What comes in from outside: the player's input, web replies, services.
void TakeEvents() {
  app::Ticked().Raise(Clock::Get().realDelta);

  http::Update();
  app::RunPosted();
}

void StepPhysics() {
  while (Clock::Get().NextPhysicsStep()) {
    World::RunPhysicsUpdates();
    physics::Step();
    Scheduler::ResumeAfterPhysicsStep();
  }
  physics::Interpolate();
}

void Simulate() {
  World::StartPending();
  physics::PressCollidersUnderPointer();
  StepPhysics();
  World::RunUpdates();
  Scheduler::RunDelayedCalls();
  Scheduler::ResumeAfterFrame();
  World::StartPending();

  navigation::Advance();
  Animated::AdvanceAll();

  World::RunLateUpdates();
}

}  // namespace

void Start(const Config& config) {
  files::SetDataFolder(config.dataFolder);
  prefs::Open(config.dataFolder);
  random::Seed(config.seed);
  app::SetScreenSize(config.screenSize);
  toldOfUnsavedQuit = false;
}

void Frame(float seconds, const std::function<void()>& draw) {
  Clock::Get().BeginFrame(seconds, app::Held());
  input::BeginFrame();
  ui::Update(Clock::Get().realDelta);
  TakeEvents();
  if (app::Held()) {
    Animated::AdvanceAll();
  } else {
    Simulate();
  }
  World::StartPending();
  World::DestroyDoomed();
  audio::Update(Clock::Get().realDelta);
  if (draw) draw();
  World::LoadRequestedScene();
}

void LoadRequestedScene() { World::LoadRequestedScene(); }

bool ReadyToQuit() {
  if (prefs::Flush() || toldOfUnsavedQuit || !UnsavedAtQuit().HasSubscribers()) return true;
  toldOfUnsavedQuit = true;
  app::CancelQuit();
  UnsavedAtQuit().Raise();
  return false;
}

Event<>& UnsavedAtQuit() {
  static Event<> event;
  return event;
}

void Stop() {
  World::AnnounceQuit();
  World::DestroyEverything();
  ui::Reset();
  input::Reset();
  audio::Close();
  http::Shutdown();
  prefs::Close();
}

}  // namespace engine::runtime
