#pragma once

#include "engine/core/Application.h"
#include "engine/ui/Hand.h"
#include "engine/ui/Ui.h"
#include "engine/ui/Widgets.h"
#include "support/EngineTest.h"

namespace engine {

/// An empty canvas whose units are the screen's pixels, and a hand to work it.
class UiTest : public EngineTest {
 protected:
  UiTest() {
    Open([this] { screen = scene::Create("Screen").Add<Canvas>().object(); });
  }

  static Object& Box(Object& parent, std::string name, Vec2 corner, Vec2 size) {
    return parent.AddChild(std::move(name)).Add<Frame>().Pin({}, corner, size).object();
  }
  Hand NewHand() {
    return Hand([this] { Step(); });
  }

  Handle<Object> screen;
  Hand hand = NewHand();
};

}  // namespace engine
