#include <gtest/gtest.h>

#include "content/SharedState.h"

// The game's tests: each EngineTest also starts from a fresh game state.
int main(int argc, char** argv) {
  game::AddSharedStateResets();
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
