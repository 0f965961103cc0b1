#include "foundation/statistics/PlayerAction.h"

#include <exception>

#include "foundation/SharedState.h"
#include "foundation/saving/SaveNotices.h"
#include "foundation/statistics/GameStatisticsManager.h"

namespace game {
namespace {

/// Actions inside actions; the outermost one saves them all.
int openActions = 0;

}  // namespace

PlayerAction::PlayerAction() : exceptions_(std::uncaught_exceptions()) {
  batch_.emplace();
  ++openActions;
}

PlayerAction::~PlayerAction() {
  const bool failed = std::uncaught_exceptions() > exceptions_;
  // Whatever the action wrote is saved, or taken back, here.
  if (!failed) prefs::Flush();
  batch_.reset();
  --openActions;
  if (failed && GameStatisticsManager::instance) GameStatisticsManager::instance->LoadStats();
  if (!failed && openActions == 0 && prefs::SaveFailing()) SaveNotices::TellOfUnsavedAction();
}

void sharedState::ForgetOpenActions() { openActions = 0; }

}  // namespace game
