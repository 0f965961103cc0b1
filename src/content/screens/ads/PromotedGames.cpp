/*
 * Turns a running number into the record of one promoted game by wrapping it into the range of
 * slots, with the built-in name as the default for the name setting.
 */
#include "content/screens/ads/PromotedGames.h"

#include "ads/promotion/Promoters.h"
#include "engine/storage/Settings.h"

namespace game {
namespace {

constexpr std::string_view kNames[OurMoreGames::kSlots] = {
    "Dust Rally",   "Sky Courier", "Harbour Pilot", "Puzzle Grove", "Night Express", "Star Drifter",
    "Summit Trail", "Tiny Keep",   "Lantern Lake",  "Cargo Kings",  "Frost Runner",  "Orchard Days",
    "Thunder Pass", "Goal Rush",   "Canyon Rider",  "Deep Current", "Ember Islands", "Moon Garden",
};

}  // namespace

PromotedGame PromotedGameAt(int index) {
  const int slot = index % OurMoreGames::kSlots;
  // Slots count from 0 but setting keys and picture names from 1: slot 0 reads "promotion.1.name"
  // and shows "Promotion/Icon1".
  return {slot, settings::Get(fmt::format("promotion.{}.name", slot + 1), kNames[slot]),
          PromotedGameLink(slot), fmt::format("Promotion/Icon{}", slot + 1),
          fmt::format("Promotion/Poster{}", slot + 1)};
}

}  // namespace game
