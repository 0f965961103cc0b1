/*
 * Turns cash into gear by working the shop's menus through Fingers. Shop enters from the main
 * panel, tops up grenades and armour, climbs the ladder of weapon levels until cash runs short,
 * equips the best guns and leaves. What is owned is read back from the saved preferences, so each
 * purchase must show there before a loop moves on.
 */
#include "playtest/campaign/Shopper.h"

#include <algorithm>

#include "engine/storage/Prefs.h"
#include "foundation/GameState.h"
#include "foundation/PrefKeys.h"

namespace playtest {
namespace {

using enum AllGuns;

// A level to bring a gun up to; level 1 is the purchase itself.
struct Rung {
  AllGuns gun;
  int level;
};

/// In the order a player saves for them; the last level of each is 5.
constexpr Rung kLadder[] = {{Mp5, 4},  {M1911S, 1}, {AK47, 1}, {M1911S, 2}, {AK47, 3},
                            {AK47, 5}, {M4, 1},     {M4, 3},   {M4, 5}};
constexpr int kGrenadesKept = 2;
constexpr std::string_view kPrevious = "Strip/Previous";
constexpr std::string_view kNext = "Strip/Next";
constexpr int kArmourKitsKept = 1;

// Zero means not owned. A gun that is owned but has no stored level counts as level 1.
int LevelOf(AllGuns gun) {
  if (prefs::GetInt(keys::WeaponPurchased(NameOf(gun))) != 1) return 0;
  return prefs::GetInt(keys::WeaponLevel(NameOf(gun)), 1);
}

std::string CardOf(AllGuns gun) { return fmt::format("Cards/{}", NameOf(gun)); }

/// The strongest rifle owned, for the primary slot.
AllGuns Best() {
  // Strongest first, so the first one owned wins. The fallback may be a gun not owned, which Equip
  // then ignores.
  for (const AllGuns gun : {M4, AK47, Mp5}) {
    if (LevelOf(gun) > 0) return gun;
  }
  return Mp5;
}

}  // namespace

// Short means that the game asked for more cash; Unavailable means that the card, the button or
// the dialog could not be reached.
Shopper::Outcome Shopper::Attempt(std::string_view card, std::string_view button) {
  if (!fingers_.Reach(card, kPrevious, kNext) || !fingers_.Tap(button)) return Outcome::Unavailable;
  constexpr std::string_view kConfirms[] = {"ConfirmPurchase/Confirm", "ConfirmUpgrade/Confirm"};
  // Either answer ends the wait: the notice of too little cash, or one of the two confirm buttons.
  const auto asked = [&] {
    return Hand::Find("NotEnough") ||
           std::ranges::any_of(kConfirms, [](auto confirm) { return Hand::CanTap(confirm); });
  };
  if (!fingers_.Await(asked, 3.0f)) return Outcome::Unavailable;
  if (fingers_.TapWhenReady("NotEnough/Close", 3.0f)) return Outcome::Short;
  for (const std::string_view confirm : kConfirms) {
    if (fingers_.Tap(confirm)) {
      ++purchases_;
      return Outcome::Bought;
    }
  }
  return Outcome::Unavailable;
}

void Shopper::Equip(AllGuns gun, bool primary) {
  const GameState& state = GameState::GetInstance();
  if (LevelOf(gun) == 0 || (primary ? state.primaryWeapon : state.secondaryWeapon) == gun) return;
  if (fingers_.Reach(CardOf(gun), kPrevious, kNext)) {
    fingers_.Tap(primary ? "Details/Primary" : "Details/Secondary");
  }
}

void Shopper::Shop() {
  if (!fingers_.Tap("MainPanel/Shop")) return;
  fingers_.Settle(0.5f);
  // Cheap things that keep the bot alive first.
  while (prefs::GetInt(keys::kGrenades) < kGrenadesKept &&
         Attempt("Cards/Grenade", "Details/Buy") == Outcome::Bought) {
  }
  while (prefs::GetInt(keys::kHasArmor) < kArmourKitsKept &&
         Attempt("Cards/Armor", "Details/Buy") == Outcome::Bought) {
  }
  for (const Rung& rung : kLadder) {
    // Starts as Bought so that the loop can make its first attempt. An Mp5 at level 2 with a rung
    // of 4 takes two purchases; a rung already reached takes none.
    Outcome outcome = Outcome::Bought;
    while (LevelOf(rung.gun) < rung.level && outcome == Outcome::Bought) {
      outcome = Attempt(CardOf(rung.gun), "Details/Buy");
    }
    // Saves up for this rung before the next.
    if (outcome == Outcome::Short) break;
  }
  Equip(Best(), true);
  Equip(M1911S, false);
  Leave();
}

void Shopper::Leave() {
  if (!fingers_.Tap("Shop/Back")) fingers_.Back();
}

}  // namespace playtest
