#include "engine/Runtime.h"

#include "engine/animation/Animated.h"
#include "engine/audio/Audio.h"
#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Scheduler.h"
#include "engine/core/World.h"
#include "engine/input/InputQueue.h"
#include "engine/navigation/NavMesh.h"
#include "engine/net/Http.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Pointing.h"
#include "engine/render/Render.h"
#include "engine/services/LocalAds.h"
#include "engine/services/LocalGamesServices.h"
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

/// What an earlier run in this process may have left: a test program runs many.
void BeginClean(const Config& config) {
  Clock::Get() = {};
  if (config.calendar) {
    calendar::Set(*config.calendar);
  } else {
    calendar::UseSystemClock();
  }
  random::Seed(config.seed);
  input::Reset();
  ui::Reset();
  app::Reset();
  Scheduler::Clear();
  scene::Clear();
  physics::CollideAllLayers();
  render::SetQuality(render::kHighQuality);
  http::SetResponder({});
  localAds::Reset();
  LocalGamesServices::Get() = {};
}

}  // namespace

void Start(const Config& config) {
  BeginClean(config);
  files::SetDataFolder(config.dataFolder);
  prefs::Open(config.dataFolder);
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
  // A responder belongs to the run that set it, and may refer to what ended with that run.
  http::SetResponder({});
  prefs::Close();
}

}  // namespace engine::runtime
