#pragma once

#include "online/leaderboard/LeaderBoardEntry.h"

namespace game {

/// A row of the tournament board, with a medal for the first ranks.
class LeaderBoardEntryTournament final : public LeaderBoardEntry {
 public:
  std::vector<Handle<Object>> topPositions;  ///< The medals of rank 1, 2 and so on.
  Handle<Object> claimButton;                ///< Only on the player's own row.

  void PopulateTextItems(std::string_view rank, std::string_view name,
                         std::string_view score) override;
  void EnableClaimButton();
  void Claim();
};

}  // namespace game
