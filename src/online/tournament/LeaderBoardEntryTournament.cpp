/*
 * Extends the plain ranking row with rank medals and a claim button. Filling the row hides the
 * button, so EnableClaimButton has to come after PopulateTextItems. A claim hides it again before
 * the manager is told.
 */
#include "online/tournament/LeaderBoardEntryTournament.h"

#include "engine/core/Strings.h"
#include "online/tournament/TournamentManager.h"

namespace game {

void LeaderBoardEntryTournament::PopulateTextItems(std::string_view rank, std::string_view name,
                                                   std::string_view score) {
  LeaderBoardEntry::PopulateTextItems(rank, name, score);
  for (int i = 0; i < std::ssize(topPositions); ++i) {
    // Rank 2 shows topPositions[1] and hides the other medals; a rank beyond the list hides them
    // all.
    topPositions[i]->SetActive(strings::ParseInt(rank) == i + 1);
  }
  if (claimButton) claimButton->SetActive(false);
}

void LeaderBoardEntryTournament::EnableClaimButton() {
  if (claimButton) claimButton->SetActive(true);
}

void LeaderBoardEntryTournament::Claim() {
  if (claimButton) claimButton->SetActive(false);
  TournamentManager::instance->Claim();
}

}  // namespace game
