/*
 * Hands the engine one reset function for each folder with process-wide state, registered in the
 * order listed, foundation first and online last.
 */
#include "content/SharedState.h"

#include "engine/core/ProcessState.h"
#include "foundation/SharedState.h"

namespace game {

void AddSharedStateResets() {
  for (void (*reset)() :
       {sharedState::ResetFoundation, sharedState::ResetPlayer, sharedState::ResetEnemies,
        sharedState::ResetMissions, sharedState::ResetMenus, sharedState::ResetAds,
        sharedState::ResetOnline}) {
    engine::processState::AddReset(reset);
  }
}

}  // namespace game
