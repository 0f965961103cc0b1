/*
 * Collects reset functions and runs them, oldest first, on each Reset.
 */
#include "engine/core/ProcessState.h"

#include <vector>

namespace engine::processState {
namespace {

std::vector<std::function<void()>>& Resets() {
  // Made on first use, so static initialisers elsewhere can already add to it.
  static std::vector<std::function<void()>> resets;
  return resets;
}

}  // namespace

void AddReset(std::function<void()> reset) { Resets().push_back(std::move(reset)); }

void Reset() {
  for (const auto& reset : Resets()) reset();
}

}  // namespace engine::processState
