/*
 * Turns a survey of the world into one errand by trying a list of steps in order of priority and
 * taking the first that answers. The steps for goals and enemies lean on a few shared helpers,
 * which work out where to stand, what to face and what to shoot or bomb. The errand only describes
 * this; carrying it out is left to the caller. Handles, vantage points and timers are kept between
 * calls, so that repeated planning sticks to a choice instead of wavering between two that are
 * nearly equal.
 */
#include "playtest/bot/Planner.h"

#include "engine/physics/Physics.h"
#include "foundation/GameState.h"
#include "foundation/Layers.h"
#include "missions/GUIManagerInGame.h"
#include "player/pickups/AmmoPickup.h"
#include "playtest/bot/Arms.h"

namespace playtest {
namespace {

/// A new goal or enemy must be this much nearer than the present one to take its place.
constexpr float kLoyalty = 0.7f;
// Dodge starts to back away from a bomber at 11.8 and looks for a place more than 13 from him.
constexpr float kBomberBerth = 11.0f;
// The least distance for shooting a barrel beside rubble, and for throwing a grenade at it.
constexpr float kBlastBerth = 9.0f;
/// With fewer seconds than this on the clock, nothing is worth stopping for.
constexpr float kLastSeconds = 30.0f;

float FlatDistance(Vec3 point) { return Length(Flat(point - me::Feet())); }
// Without a countdown the time left counts as infinite, so there is no hurry.
bool Hurried() { return TimeLeft().value_or(kInfinity) < kLastSeconds; }

/// What cannot be walked to counts as far away.
float Effort(Vec3 point) { return Legs::WayTo(point).value_or(2.0f * FlatDistance(point) + 30.0f); }

// Picks the thing with the least effort among those wanted, and remembers it in the handle for the
// next call. When nothing is wanted the handle keeps its old value. The result points into the
// given vector, so it must not outlive the survey.
template <class Thing, class Test>
const Thing* Handiest(const std::vector<Thing>& things, Handle<Object>& present, Test wanted) {
  const Thing* best = nullptr;
  float least = kInfinity;
  for (const Thing& thing : things) {
    if (!wanted(thing)) continue;
    // The present choice at an effort of 20 counts as 14: a rival at 15 loses to it, one at 13
    // replaces it.
    const float effort = Effort(thing.position()) * (thing.object == present ? kLoyalty : 1.0f);
    if (effort < least) {
      least = effort;
      best = &thing;
    }
  }
  if (best) present = best->object;
  return best;
}

// Takes the first such box in the survey's order, not the nearest. The pickup is used unchecked
// because the survey notes an Ammo goal only for a thing that has an AmmoPickup.
std::optional<Goal> GrenadeBox(const Survey& survey) {
  for (const Goal& goal : survey.goals) {
    if (goal.kind == Goal::Kind::Ammo && goal.object->GetInChildren<AmmoPickup>()->giveGrenade) {
      return goal;
    }
  }
  return std::nullopt;
}

}  // namespace

Errand Planner::Plan(const Survey& survey) {
  if (me::Fixed() || playsFor_ == Loss::Ward) {
    // Any target will do here, not only enemies. There is no destination, so the errand merely
    // turns the player.
    const Target* next = Handiest(survey.targets, hunted_, [](const Target&) { return true; });
    return {.purpose = "holding the post",
            .facing = next ? std::optional(next->position() + kUp) : std::nullopt};
  }
  // Playing for death skips dodging and supplies, and waits when no enemy is left.
  if (playsFor_ == Loss::Death) return Hunt(survey).value_or(Errand{});
  // The order is the priority. A later step runs, and updates its memory, only when all before it
  // returned nothing.
  for (const auto step :
       {&Planner::Dodge, &Planner::Resupply, &Planner::ChaseBoss, &Planner::PursueGoal,
        &Planner::Hunt, &Planner::Leave, &Planner::KeepCompany}) {
    if (Choice errand = (this->*step)(survey)) return *errand;
  }
  return {};
}

Planner::Choice Planner::Dodge(const Survey& survey) {
  std::vector<Danger> dangers = survey.blasts;
  for (const Target& target : survey.targets) {
    // A bomber counts as a danger only while he can be shot, since keeping away then leaves room
    // to do it.
    if (target.kind == Target::Kind::Bomber && Arms::HasRounds() &&
        target.ExposedPoint(me::Eye())) {
      dangers.push_back({target.position(), kBomberBerth});
    }
  }
  // The distance to the edge of the nearest danger: negative inside one, infinite when there are
  // none.
  const auto margin = [&](Vec3 place) {
    float least = kInfinity;
    for (const Danger& danger : dangers) {
      least = std::min(least, Distance(place, danger.position) - danger.radius);
    }
    return least;
  };
  // The gap between 0.8 here and 2.0 below stops it from dithering at the edge. With a blast
  // radius of 6 it moves at 6.8 or nearer, and heads for a place beyond 8.
  if (margin(me::Feet()) > 0.8f) return std::nullopt;
  // The second test turns down roundabout ways, which could lead past the danger: a place 10 away
  // must be reached in less than 16.
  const auto refuge = legs_.NearestPlace([&](Vec3 place) {
    return margin(place) > 2.0f &&
           Legs::WayTo(place).value_or(kInfinity) < 1.5f * FlatDistance(place) + 1.0f;
  });
  if (!refuge) return std::nullopt;
  return Errand{.purpose = "backing away", .destination = refuge, .urgent = true};
}

Planner::Choice Planner::Resupply(const Survey& survey) {
  // The empty handle means that no box is favoured for having been chosen before. A box without a
  // way to it fails even when the limit is infinite, as infinity is not less than itself.
  const auto within = [&](Goal::Kind kind, float walk) {
    Handle<Object> none;
    return Handiest(survey.goals, none, [&](const Goal& goal) {
      return goal.kind == kind && Legs::WayTo(goal.position()).value_or(kInfinity) < walk;
    });
  };
  if (!Arms::HasRounds()) {
    // An enemy who stands nearer than the box gets the knife.
    float nearestEnemy = kInfinity;
    for (const Target& target : survey.targets) {
      if (target.kind == Target::Kind::Soldier)
        nearestEnemy = std::min(nearestEnemy, FlatDistance(target.position()));
    }
    // Before the first kill, or with a soldier nearer than 5, the walk to the box must be shorter
    // than the distance to the nearest soldier. Otherwise any box that can be reached will do.
    const bool firstBlood = GUIManagerInGame::KilledAnimals == 0;
    const Goal* box =
        within(Goal::Kind::Ammo, firstBlood || nearestEnemy < 5.0f ? nearestEnemy : kInfinity);
    // This leaves the whole step, so without rounds it does not look for a medic box either.
    if (!box) return std::nullopt;
    Errand errand = Enter(*box, 1.0f);
    errand.urgent = true;
    return errand;
  }
  // Comes after the check for rounds, so an empty gun is still filled in the last seconds.
  if (Hurried()) return std::nullopt;
  if (me::Health() < 0.6f) {
    const bool dire = me::Health() < 0.3f;
    if (const Goal* box = within(Goal::Kind::Medic, dire ? 70.0f : 30.0f)) {
      Errand errand = Enter(*box, 1.0f);
      errand.urgent = dire;
      return errand;
    }
  }
  // Here only the presence of a countdown matters, not its value: it shortens the detour allowed
  // from 70 to 25.
  if (Arms::Stock() < 0.4f) {
    if (const Goal* box = within(Goal::Kind::Ammo, TimeLeft() ? 25.0f : 70.0f))
      return Enter(*box, 1.0f);
  }
  return std::nullopt;
}

// Answers whenever the survey holds a boss, so goals and other enemies wait until he is gone from
// it.
Planner::Choice Planner::ChaseBoss(const Survey& survey) {
  const auto boss = std::ranges::find(survey.targets, Target::Kind::Boss, &Target::kind);
  if (boss == survey.targets.end()) return std::nullopt;
  return Errand{
      .purpose = "chasing the boss", .destination = boss->position(), .closeEnough = 4.0f};
}

// The kinds refused here belong to other steps: boxes to Resupply, the exit to Leave, waymarks and
// wards to KeepCompany.
bool Planner::Wanted(const Goal& goal) const {
  switch (goal.kind) {
    case Goal::Kind::Bomb:
      return playsFor_ != Loss::Bomb;
    case Goal::Kind::Zone:
    case Goal::Kind::Hostage:
    case Goal::Kind::Demolition:
    case Goal::Kind::Rubble:
      return true;
    default:
      return false;
  }
}

Planner::Choice Planner::PursueGoal(const Survey& survey) {
  const Goal* goal = Handiest(survey.goals, pursued_, [&](const Goal& one) { return Wanted(one); });
  if (!goal) return std::nullopt;
  return Pursue(*goal, survey);
}

Errand Planner::Pursue(const Goal& goal, const Survey& survey) {
  switch (goal.kind) {
    case Goal::Kind::Bomb:
      return Defuse(goal);
    case Goal::Kind::Demolition:
      // The same object is handed on as a target, so that Stalk can name it as the quarry.
      return Stalk({Target::Kind::Demolition, goal.object}, 0.0f, 30.0f);
    case Goal::Kind::Rubble:
      return Blast(goal, survey);
    case Goal::Kind::Hostage:
      if (playsFor_ == Loss::Hostage)
        return Stalk({Target::Kind::Hostage, goal.object}, 3.0f, 20.0f);
      return {.purpose = "freeing the " + Describe(goal),
              .destination = goal.position(),
              .closeEnough = 1.5f,
              .urgent = Hurried(),
              .facing = goal.position()};
    default:
      return Enter(goal, 1.0f);
  }
}

// Finds the distance at which the bomb appears at the middle angle. For a bomb at foot level the
// drop is 0.88 and the distance about 1.05. It then stops within 1.15, where the angle is some 37
// degrees, and backs off below 0.79, where it is some 48.
Errand Planner::Defuse(const Goal& bomb) const {
  // The bomb must lie 30 to 50 degrees below the way the body faces.
  constexpr float kMiddleAngle = 40.0f;
  constexpr float kBodyCentre = 0.88f;
  const float drop = me::Feet().y + kBodyCentre - bomb.position().y;
  // The clamp also covers a bomb level with the body or above it, where the quotient is zero or
  // negative.
  const float standOff = Clamp(drop / std::tan(kMiddleAngle * kDegToRad), 0.5f, 2.0f);
  const float away = FlatDistance(bomb.position());
  Errand errand{.purpose = "defusing the " + Describe(bomb),
                .destination = bomb.position(),
                .closeEnough = 1.1f * standOff,
                .urgent = Hurried(),
                .facing = bomb.position() + kUp,
                .absorbing = Hurried() && away < 2.0f * standOff};
  // Too near, the bomb lies too steeply below. The new destination is one unit straight away from
  // it, worked out afresh on each call until the distance is right.
  if (away < 0.75f * standOff) {
    errand.destination = me::Feet() + Normalized(Flat(me::Feet() - bomb.position()));
    errand.closeEnough = 0.0f;
  }
  return errand;
}

Errand Planner::Blast(const Goal& rubble, const Survey& survey) {
  constexpr float kThrow = 15.0f;
  const Vec3 spot = rubble.position();
  // A barrel is preferred, as it costs no grenade.
  if (const auto barrel = BarrelBy(spot)) return Stalk(*barrel, kBlastBerth, 30.0f);
  if (me::Grenades() == 0) {
    if (const auto box = GrenadeBox(survey)) return Enter(*box, 1.0f);
    return {.purpose = "no barrel and no grenade for the " + Describe(rubble)};
  }
  // Far enough to escape the blast, near enough to throw, and with no world geometry between,
  // measured 1.3 above both ends.
  const auto inView = [&](Vec3 place) {
    const float away = Distance(place, spot);
    return away > kBlastBerth && away < kThrow &&
           !physics::Linecast(place + kUp * 1.3f, spot + kUp * 1.3f, MaskOf(layers::kWorld));
  };
  Errand errand{.purpose = "bombing the " + Describe(rubble)};
  if (inView(me::Feet())) {
    errand.grenadeAt = spot;
  } else {
    errand.destination = legs_.NearestPlace(inView);
    // The view was tested from that very place, so stopping short could leave the rubble hidden.
    errand.closeEnough = 0.1f;
  }
  return errand;
}

Planner::Choice Planner::Hunt(const Survey& survey) {
  const Target* prey = Handiest(survey.targets, hunted_, std::mem_fn(&Target::enemy));
  if (!prey) return std::nullopt;
  // Relies on Soldier, Bomber and Boss coming first in the enum. Posts, cars and enemies without a
  // way to them are shot from a distance.
  const bool onFoot = prey->kind <= Target::Kind::Boss && Legs::WayTo(prey->position());
  if (!onFoot) return Stalk(*prey, 0.0f, 0.8f * Arms::Reach());
  // A hostage may stand in the line of fire, which going nearer would not mend.
  if (Arms::HasRounds() && FlatDistance(prey->position()) < 5.0f && playsFor_ != Loss::Death) {
    return Stalk(*prey, 0.0f, 20.0f);
  }
  return Errand{.purpose = "hunting the " + Describe(*prey),
                .destination = prey->position(),
                .closeEnough = 1.3f,
                .facing = prey->position() + kUp};
}

Planner::Choice Planner::Leave(const Survey& survey) {
  const auto exit = survey.Nearest(Goal::Kind::Exit);
  if (!exit) return std::nullopt;
  // An errand without a destination, rather than nothing, keeps KeepCompany from sending the bot
  // elsewhere.
  if (playsFor_ == Loss::Countdown) return Errand{.purpose = "letting the time run out"};
  if (GameState::GetInstance().shouldFinishLevel) return Errand{};
  return Enter(*exit, 3.2f);
}

Planner::Choice Planner::KeepCompany(const Survey& survey) {
  if (const auto ward = survey.Nearest(Goal::Kind::Ward)) {
    return Errand{.purpose = "following the " + Describe(*ward),
                  .destination = ward->position(),
                  .closeEnough = 6.0f};
  }
  for (const Goal& goal : survey.goals) {
    if (goal.kind != Goal::Kind::Waymark || std::ranges::count(visited_, goal.object)) continue;
    // The errand still goes out this once; the next call passes over this waymark. The list is
    // never cleared, so each is visited once.
    if (FlatDistance(goal.position()) < 1.0f) visited_.push_back(goal.object);
    return Errand{.purpose = "visiting the " + Describe(goal), .destination = goal.position()};
  }
  return std::nullopt;
}

// One set of timers serves all zones. Entering at 10.0 without effect, it steps out soon after
// 12.0 for two seconds, then goes in again.
Errand Planner::Enter(const Goal& zone, float radius) {
  constexpr float kPatience = 2.0f;
  const Vec3 centre = zone.position();
  const bool inside = FlatDistance(centre) < 1.0f;
  // Infinity stands for being outside. The minimum keeps the moment of entry while the bot stays
  // inside.
  insideSince_ = inside ? std::min(insideSince_, time::Now()) : kInfinity;
  if (time::Now() > insideSince_ + kPatience) {
    stepOut_ =
        legs_.NearestPlace([&](Vec3 place) { return Distance(place, centre) > radius + 1.5f; });
    stepOutEnds_ = time::Now() + kPatience;
    insideSince_ = kInfinity;
  }
  // If no place outside was found, it carries on towards the centre.
  if (stepOut_ && time::Now() < stepOutEnds_) {
    return {.purpose = "stepping out of the " + Describe(zone), .destination = stepOut_};
  }
  return {.purpose = "going to the " + Describe(zone),
          .destination = centre,
          .closeEnough = 0.6f,
          .urgent = Hurried()};
}

Errand Planner::Stalk(const Target& target, float nearest, float farthest) {
  constexpr float kLookAgainAfter = 4.0f;
  // An exposed point with index 0 also counts, since only its presence is tested.
  const auto suits = [&](Vec3 eye) {
    const float away = Distance(eye, target.position());
    return away > nearest && away < farthest && target.ExposedPoint(eye);
  };
  Errand errand{.purpose = "stalking the " + Describe(target), .facing = target.position() + kUp};
  if (suits(me::Eye())) {
    errand.quarry = target;
    return errand;
  }
  // A new target makes the old vantage points meaningless; the zero expiry forces a search below.
  if (std::exchange(stalked_, target.object) != target.object) {
    spentVantages_.clear();
    vantageExpires_ = 0.0f;
  } else if (vantage_ && FlatDistance(*vantage_) < 0.5f) {
    // It has arrived, yet the test from the real eye failed above, so this place is not to be
    // picked again.
    spentVantages_.push_back(*vantage_);
    vantageExpires_ = 0.0f;
  }
  if (time::Now() >= vantageExpires_) {
    vantage_ = legs_.NearestPlace([&](Vec3 place) {
      return !std::ranges::count(spentVantages_, place) && suits(place + kUp * me::kEyeHeight);
    });
    // The way to a place may lead away from it at first, so a distant one is kept for longer.
    const float walk = vantage_ ? Legs::WayTo(*vantage_).value_or(0.0f) : 0.0f;
    // A place 20 away on foot is kept for 4 + 5 = 9 seconds.
    vantageExpires_ = time::Now() + kLookAgainAfter + walk / 4.0f;
    // With every place used up or unsuitable, the next search may try the spent ones again.
    if (!vantage_) spentVantages_.clear();
  }
  if (!vantage_) errand.purpose = "finding no line of fire to the " + Describe(target);
  // Without a vantage point it walks towards the target itself, but no nearer than the minimum
  // distance, or 2 if that is greater.
  errand.destination = vantage_.value_or(target.position());
  errand.closeEnough = vantage_ ? 0.3f : std::max(nearest, 2.0f);
  return errand;
}

}  // namespace playtest
