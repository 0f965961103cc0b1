#include "foundation/statistics/PlayerAction.h"

#include <exception>

#include "foundation/statistics/GameStatisticsManager.h"

namespace game {

PlayerAction::PlayerAction() : exceptions_(std::uncaught_exceptions()) { batch_.emplace(); }

PlayerAction::~PlayerAction() {
  const bool failed = std::uncaught_exceptions() > exceptions_;
  // Whatever the action wrote is saved, or taken back, here.
  if (!failed) prefs::Flush();
  batch_.reset();
  if (failed && GameStatisticsManager::instance) GameStatisticsManager::instance->LoadStats();
}

}  // namespace game
