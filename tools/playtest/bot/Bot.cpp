/*
 * Joins the bot's senses, planner, arms and legs into one player. Each Step first clears ads and
 * revive offers, which run frames of their own; otherwise it thinks at intervals, acts every
 * frame, sends the keys and runs one frame. Think refreshes the survey, the errand and the target
 * in that order, and Act works from those results until the next thought. In Act, a throw under
 * way comes before everything else, and shooting takes the gaze away from walking.
 */
#include "playtest/bot/Bot.h"

#include "engine/services/LocalAds.h"
#include "engine/storage/Prefs.h"
#include "foundation/GameState.h"
#include "foundation/PrefKeys.h"
#include "missions/CurrentMission.h"
#include "missions/GameController.h"
#include "missions/training/TutorialManager.h"
#include "player/MissionStatus.h"
#include "player/character/FPSPlayer.h"
#include "player/weapons/PlayerWeapons.h"

namespace playtest {
namespace {

constexpr float kThinkSeconds = 0.15f;
/// Farther enemies are approached while they are shot at.
constexpr float kFightingDistance = 32.0f;
/// So is one who has taken no harm for this many seconds.
constexpr float kFutileSeconds = 4.0f;
constexpr float kMineBerth = 5.5f;
constexpr float kMineNoticed = 20.0f;

/// The lower, the sooner it is shot.
float Rank(const Target& target, float distance) {
  // An enemy 20 metres away and 40 degrees to the side ranks 26, a bomber there 7.8 and a boss 13.
  // Other targets get 40 on top, so that enemies nearby go first.
  const float turn = Angle(me::Sight(), target.position() - me::Eye());
  const float rank = distance + 0.15f * turn;
  if (target.kind == Target::Kind::Bomber) return 0.3f * rank;
  if (target.kind == Target::Kind::Boss) return 0.5f * rank;
  return target.enemy() || (target.kind == Target::Kind::Mine && me::Fixed()) ? rank : rank + 40.0f;
}

}  // namespace

bool SitThroughAd(Session& session) {
  const auto ad = localAds::Showing();
  if (!ad) return false;
  if (*ad != FullScreenAd::Format::Rewarded && Hand::CanTap("CloseAd")) {
    session.hand.Tap("CloseAd");
  } else {
    session.Step();
  }
  return true;
}

Bot::Bot(Session& session, const Temper& temper)
    : session_(session),
      temper_(temper),
      luck_(temper.seed),
      gaze_(temper.seed + 1),
      planner_(legs_, temper.playsFor) {}

void Bot::Step() {
  if (AnswerDialogs()) return;
  if (GameController::instance && status::Begun() && status::Playing() && !status::Failed() &&
      time::Scale() > 0.0f) {
    // A target that has fallen is replaced at once instead of at the next interval.
    if (time::Now() >= thinkAt_ || (target_ && !target_->standing())) Think();
    Act();
  }
  // Sent even when there was nothing to do, so that keys held in the last frame come up.
  keys_.Send();
  session_.Step();
}

bool Bot::AnswerDialogs() {
  if (!localAds::Showing() && !status::ReviveOfferShown()) return false;
  // The frames below run without Keyboard::Send, so a key left down would stay down throughout.
  LetGo();
  if (SitThroughAd(session_)) return true;
  const bool accept =
      temper_.playsFor == Loss::None ? revives_ < temper_.revives : temper_.playsFor != Loss::Death;
  const std::string_view answer = accept ? "RevivePanel/Revive" : "RevivePanel/GiveUp";
  session_.StepFor(0.4f);
  // The button may not be ready yet; the next Step tries again.
  if (!Hand::CanTap(answer)) return true;
  session_.hand.Tap(answer);
  session_.StepFor(0.3f);
  while (SitThroughAd(session_)) continue;
  session_.StepFor(0.1f);
  // Counted only once the offer has gone, so a tap that did nothing does not use up a revive.
  if (accept && !status::ReviveOfferShown()) ++revives_;
  return true;
}

void Bot::UseEquipment() {
  if (MissionIs(AllMissions::k_TunnelDark) && !me::Weapons().switchGoggle &&
      time::SinceSceneLoad() > 6.5f) {
    keys_.Tap(Key::N);
  }
  if (temper_.playsFor == Loss::Death) return;
  if (!me::Player().isArmor && me::Health() < 0.7f && prefs::GetInt(keys::kHasArmor) > 0) {
    keys_.Tap(Key::H, 2.0f);
  }
  if (me::Health() < 0.4f && Hand::CanTap("KitForAd")) {
    LetGo();
    session_.hand.Tap("KitForAd");
  }
}

void Bot::Think() {
  thinkAt_ = time::Now() + kThinkSeconds;
  UseEquipment();
  survey_ = Survey::Take();
  // The range keeps a soldier of its own, who is not to be fought.
  if (status::InTraining()) std::erase_if(survey_.targets, std::mem_fn(&Target::enemy));
  // The plan comes before the target, since the errand may name a quarry to shoot; the training
  // hints come last, since they may take that target away.
  errand_ = planner_.Plan(survey_);
  PickTarget();
  if (status::InTraining()) FollowTrainingHints();
  const bool fighting = target_ && target_->enemy();
  if (errand_.grenadeAt && !fighting && time::Now() >= nextGrenadeAt_ &&
      SafeToBlast(*errand_.grenadeAt, 9.0f)) {
    arms_.Throw(*errand_.grenadeAt);
    nextGrenadeAt_ = time::Now() + 7.0f;
  }
}

void Bot::FollowTrainingHints() {
  const auto* training = scene::FindFirst<TutorialManager>();
  if (!training || !training->GrenText || !training->GrenText->active() || !target_) return;
  // What the grenade has left standing is shot.
  if (nextGrenadeAt_ > 0.0f && time::Now() > nextGrenadeAt_ - 2.0f) return;
  if (me::Grenades() > 0) {
    errand_.grenadeAt = target_->position();
  } else if (const auto box = survey_.Nearest(Goal::Kind::Ammo); box && nextGrenadeAt_ == 0.0f) {
    errand_ = {.purpose = "fetching grenades", .destination = box->position()};
  } else {
    return;
  }
  // Without a target the bot neither shoots it nor counts as fighting, which would hold back the
  // throw in Think.
  target_.reset();
}

bool Bot::WorthShooting(const Target& target, float distance) const {
  if (temper_.playsFor == Loss::Death || temper_.playsFor == Loss::Ward) return false;
  // With only the knife left, it takes on the kinds up to Post and only close by. This relies on
  // the order of the Kind values.
  if (!Arms::HasRounds()) return target.kind <= Target::Kind::Post && distance < 6.0f;
  if (distance > Arms::Reach() - 1.0f) return false;
  if (target.kind == Target::Kind::Boss) return temper_.playsFor != Loss::Boss;
  if (target.kind != Target::Kind::Mine) return true;
  return me::Fixed() ||
         (distance > kMineBerth && distance < kMineNoticed && SafeToBlast(target.position(), 4.0f));
}

void Bot::PickTarget() {
  std::vector<Target> candidates = survey_.targets;
  if (errand_.quarry) candidates.push_back(*errand_.quarry);
  const Handle<Object> before = target_ ? target_->object : nullptr;
  target_.reset();
  float best = kInfinity;
  for (const Target& target : candidates) {
    const float distance = Distance(me::Eye(), target.position() + kUp);
    // Halving the current target's rank stops the aim from hopping: at rank 20 it counts as 10, so
    // another must come in under 10 to replace it.
    const float rank = Rank(target, distance) * (target.object == before ? 0.5f : 1.0f);
    if (rank >= best || !WorthShooting(target, distance)) continue;
    if (const auto point = target.ExposedPoint(me::Eye())) {
      best = rank;
      target_ = target;
      aimPoint_ = *point;
    }
  }
  if (!target_) return;
  const bool fresh = target_->object != before;
  if (fresh) reactsAt_ = time::Now() + luck_.Range(0.45f, 0.9f);
  // Restarts the futile clock, which after 4 seconds without a change in health sends the bot
  // closer.
  if (fresh || target_->hitPoints() != targetHealth_) hurtAt_ = time::Now();
  targetHealth_ = target_->hitPoints();
}

void Bot::Act() {
  if (arms_.throwing()) {
    legs_.Stand();
    return arms_.ContinueThrow();
  }
  const bool fighting = target_ && time::Now() >= reactsAt_ && !errand_.absorbing;
  const bool standsToFight = fighting && !errand_.urgent && Arms::HasRounds() &&
                             Distance(me::Feet(), target_->position()) < kFightingDistance &&
                             time::Now() < hurtAt_ + kFutileSeconds;
  const float away = errand_.destination ? Length(Flat(*errand_.destination - me::Feet())) : 0.0f;
  // A goal on another floor can be near on the map, so a height difference of 2.5 metres or more
  // keeps it walking.
  const bool level = !errand_.destination || std::abs(errand_.destination->y - me::Feet().y) < 2.5f;
  const bool walks =
      errand_.destination && (away > errand_.closeEnough || !level) && !standsToFight;

  Vec3 look = errand_.facing ? *errand_.facing - me::Eye() : Flat(me::Sight());
  if (walks) {
    const bool sprint =
        !target_ && (TimeLeft() || errand_.urgent || survey_.enemyCount() == 0 || away > 60.0f);
    const Vec3 heading = legs_.Walk(*errand_.destination, survey_.mines, sprint);
    if ((away > 3.0f || !errand_.facing) && heading != kZero) look = heading;
  } else {
    legs_.Stand();
  }
  // Engage turns the gaze itself, and each turn adds a mouse move, so the turn below must not run
  // in the same frame.
  if (fighting) return arms_.Engage(*target_, aimPoint_);
  // Looking at the ground, it gives the gun's automatic fire nothing to lock on to.
  if (temper_.playsFor == Loss::Death) {
    const Vec3 ahead = Flat(look) == kZero ? Flat(me::Sight()) : Flat(look);
    // This looks about 56 degrees below the horizon.
    look = Normalized(ahead) + kDown * 1.5f;
  }
  gaze_.Turn(look);
  if (!target_)
    arms_.Rest(errand_.facing ? std::min(Length(*errand_.facing - me::Eye()),
                                         me::Fixed() ? kInfinity : kFightingDistance)
                              : 20.0f);
}

}  // namespace playtest
