/*
 * Fills the three labels of a ranking row with texts the caller has already prepared, shortening
 * only the name.
 */
#include "online/leaderboard/LeaderBoardEntry.h"

#include "engine/ui/text/Text.h"
#include "online/BoardText.h"

namespace game {

void LeaderBoardEntry::PopulateTextItems(std::string_view rank, std::string_view name,
                                         std::string_view score) {
  rankText->text = rank;
  nameText->text = ShortenedName(name);
  scoreText->text = score;
}

}  // namespace game
