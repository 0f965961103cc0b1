/*
 * Dirties as much engine state as it can, stops the runtime, starts it again in the same process
 * and checks that nothing of the first run shows. The order matters: the leftovers must exist
 * before Stop, and the five steps after Start give a stale callback, responder or key the chance
 * to show itself.
 */
#include "engine/Runtime.h"
#include "engine/core/Application.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/InputQueue.h"
#include "engine/net/Http.h"
#include "engine/physics/Physics.h"
#include "engine/render/Render.h"
#include "engine/services/LocalAds.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using RuntimeTest = EngineTest;

// A test program runs one game after another in the same process, as a phone never does.
TEST_F(RuntimeTest, AStartBeginsFromACleanEngineWhateverTheRunBeforeLeft) {
  // Drawn before the scene opens, to be compared with the first draw after the restart.
  const float firstDraw = random::Value();
  Open([] {});
  StepFor(1.0f);
  bool posted = false;
  bool answered = false;
  time::SetScale(0.0f);
  app::Hold();
  // No frame runs between here and Stop, so this callback is still waiting when the engine ends.
  app::Post([&] { posted = true; });
  input::PushKey(Key::A, true);
  physics::IgnoreLayerCollision(3, 4);
  render::SetQuality(render::kLowQuality);
  localAds::FirstNetwork().hasAds = false;
  http::SetResponder([&](const http::Request&) {
    answered = true;
    return http::Response{.status = 200};
  });
  runtime::Stop();

  runtime::Start({.dataFolder = dataFolder(), .calendar = DateTime{2030, 1, 2, 3}});
  EXPECT_EQ(random::Value(), firstDraw);
  EXPECT_EQ(time::Now(), 0.0f);
  EXPECT_EQ(time::Scale(), 1.0f);
  EXPECT_FALSE(app::Held());
  EXPECT_EQ(calendar::LocalNow(), (DateTime{2030, 1, 2, 3}));
  EXPECT_FALSE(scene::Exists("Test"));
  EXPECT_TRUE(physics::LayersCollide(3, 4));
  EXPECT_EQ(render::Quality(), render::kHighQuality);
  EXPECT_TRUE(localAds::FirstNetwork().hasAds);
  // Nothing listens there, so only a responder left over could answer.
  http::Send(http::Get("http://127.0.0.1:9/"), [](const http::Response&) {});
  Step(5);
  EXPECT_FALSE(posted);
  EXPECT_FALSE(answered);
  EXPECT_FALSE(input::KeyHeld(Key::A));
  // The clock read zero right after Start, so time above zero shows that neither the zero scale
  // nor the hold outlived the restart.
  EXPECT_GT(time::Now(), 0.0f);
}

}  // namespace
}  // namespace engine
