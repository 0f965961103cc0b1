/*
 * Keeps a running log of a mission and sums up its state on request. Watch takes a survey at
 * intervals and compares it with what the last look stored, noting enemies, goals and player
 * events that differ, then stores the new state for the next look. Changes in the enemies' health
 * or in the pending goals also stamp changedAt_. Notes are printed only when verbose, whereas
 * Report always prints.
 */
#include "playtest/mission/Chronicle.h"

#include "foundation/GameState.h"
#include "missions/GUIManagerInGame.h"
#include "missions/GameController.h"
#include "player/character/FPSPlayer.h"
#include "player/weapons/WeaponBehavior.h"

namespace playtest {
namespace {

// Anything that comes and goes between two looks is missed.
constexpr float kLookSeconds = 0.25f;
constexpr float kStatusSeconds = 5.0f;

std::string Kills() {
  return fmt::format("{}/{} kills", GUIManagerInGame::KilledAnimals,
                     GameController::enemiesShouldDie);
}

std::string Status() {
  const WeaponBehavior& weapon = me::Weapon();
  const auto clock = TimeLeft();
  return fmt::format("at {}, health {:.0f}, armour {:.0f}, {} {}+{}, {} grenades{}",
                     Describe(me::Feet()), me::Player().hitPoints, me::Player().ArmorProgress,
                     NameOf(GameState::GetInstance().currentWeapon), weapon.bulletsLeft,
                     weapon.ammo, me::Grenades(),
                     clock ? fmt::format(", {:.0f} s on the clock", *clock) : "");
}

// Gives the straight distance and the length of the walk, which may differ widely; a point without
// a route is called out in capitals.
std::string Access(Vec3 point) {
  const auto way = Legs::WayTo(point);
  return fmt::format("{:.0f} m away, {}", Distance(me::Feet(), point),
                     way ? fmt::format("{:.0f} m to walk", *way) : "NO WAY THERE");
}

// Relies on the order in which the goal kinds are declared: only those before Ward count as
// something to complete.
bool Pending(const Goal& goal) { return goal.kind < Goal::Kind::Ward; }

}  // namespace

void Chronicle::Note(const std::string& line) const {
  if (verbose_) fmt::print("{:6.1f}  {}\n", time::SinceSceneLoad(), line);
}

void Chronicle::Watch(const Bot& bot) {
  if (time::SinceSceneLoad() < lookAt_) return;
  // Set before looking, so the next look is at least a quarter of a second of scene time away.
  lookAt_ = time::SinceSceneLoad() + kLookSeconds;
  const Survey survey = Survey::Take();
  WatchEnemies(survey);
  WatchGoals(survey);
  WatchPlayer(bot);
}

void Chronicle::WatchEnemies(const Survey& survey) {
  // Goes through the last look's list before it is replaced. The description stored then is used,
  // while standing is read live.
  for (const auto& [target, description] : targets_) {
    if (!target.standing()) Note(fmt::format("  down: {}, {}", description, Kills()));
  }
  const GameController& game = *GameController::instance;
  // exchange stores the new index and returns the old one, so the note below already prints the
  // new wave.
  if (std::exchange(wave_, game.currentWaveIndex) != game.currentWaveIndex) {
    Note(fmt::format("WAVE {} (of {})", wave_, game.totalWaves));
  }
  std::vector<Known<Target>> present;
  float health = 0.0f;
  for (const Target& target : survey.targets) {
    present.push_back({target, Describe(target)});
    health += target.hitPoints();
    // Targets are matched by their object, not by description, which may change as they move.
    if (std::ranges::none_of(targets_,
                             [&](auto& old) { return old.thing.object == target.object; })) {
      Note(fmt::format("  new: {}, {}", Describe(target), Access(target.position())));
    }
  }
  targets_ = std::move(present);
  // Compares the sum over all targets: two at 100 and 50 make 150, and a hit for 30 makes 120,
  // which counts as a change. An arrival or a death shifts the sum too.
  if (std::exchange(targetsHealth_, health) != health) changedAt_ = time::SinceSceneLoad();
}

void Chronicle::WatchGoals(const Survey& survey) {
  std::vector<Known<Goal>> present;
  for (const Goal& goal : survey.goals) {
    if (Pending(goal)) present.push_back({goal, Describe(goal)});
  }
  // Notes what is in the first list but not in the second, so swapping the lists turns finished
  // goals into new ones. With A and B before and B and C now, A is done and C is new.
  const auto noteMissing = [&](const auto& from, const auto& in, std::string_view what) {
    for (const Known<Goal>& goal : from) {
      if (std::ranges::any_of(in,
                              [&](auto& other) { return other.thing.object == goal.thing.object; }))
        continue;
      Note(fmt::format("{}: {}", what, goal.description));
      changedAt_ = time::SinceSceneLoad();
    }
  };
  noteMissing(goals_, present, "GOAL DONE");
  noteMissing(present, goals_, "GOAL");
  goals_ = std::move(present);
}

void Chronicle::WatchPlayer(const Bot& bot) {
  // Only drops add up: from 100 to 70 adds 30, and healing back to 100 adds nothing. A hit and a
  // heal between two looks partly cancel out.
  damage_ +=
      std::max(std::exchange(health_, me::Player().hitPoints) - me::Player().hitPoints, 0.0f);
  if (std::exchange(revives_, bot.revives()) != bot.revives()) Note("REVIVED");
  if (std::exchange(timesStuck_, bot.legs().timesStuck()) != bot.legs().timesStuck()) {
    Note("  bot: stuck at " + Describe(bot.legs().stuckAt()));
  }
  // A moving quarry's position is no news.
  const std::string& purpose = bot.errand().purpose;
  // Cuts the purpose before its position, so only a change of intent is noted. Without that mark,
  // find returns npos and the whole text is kept.
  const std::string gist = purpose.substr(0, purpose.find(" at ("));
  if (std::exchange(purpose_, gist) != gist) Note("  bot: " + purpose);
  if (time::SinceSceneLoad() < statusAt_) return;
  statusAt_ = time::SinceSceneLoad() + kStatusSeconds;
  Note(fmt::format("  bot: {}, {:.0f} damage taken in all", Status(), damage_));
}

// Needs a live GameController, and takes a fresh survey rather than the lists of the last look.
void Chronicle::Report(const Bot& bot) {
  const GameController& game = *GameController::instance;
  fmt::print("After {:.0f} s: wave {} (of {}) with {}/{} down, {}{}{}{}{}\n",
             time::SinceSceneLoad(), game.currentWaveIndex, game.totalWaves,
             GameController::waveIndexCounter, game.enemiesInCurrentWave, Kills(),
             game.missionBegun ? "" : ", NEVER BEGUN", game.holdLastWave ? ", next wave held" : "",
             GameState::GetInstance().shouldFinishLevel ? ", finish reached" : "",
             me::Fixed() ? ", cannot walk" : "");
  fmt::print("The bot is {}; its weapons reach {:.0f} m. It was {}.\n", Status(), Arms::Reach(),
             bot.errand().purpose);
  if (const int times = bot.legs().timesStuck()) {
    fmt::print("It got stuck {} times, last at {}.\n", times, Describe(bot.legs().stuckAt()));
  }
  const Survey survey = Survey::Take();
  for (const Target& target : survey.targets) {
    fmt::print("  alive: {}, health {:.0f}, {}, {}\n", Describe(target), target.hitPoints(),
               Access(target.position()),
               target.ExposedPoint(me::Eye()) ? "in sight" : "no clear shot");
  }
  for (const Goal& goal : survey.goals) {
    if (Pending(goal)) fmt::print("  pending: {}, {}\n", Describe(goal), Access(goal.position()));
  }
}

}  // namespace playtest
