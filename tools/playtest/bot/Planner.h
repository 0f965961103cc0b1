#pragma once

#include "playtest/bot/Legs.h"
#include "playtest/bot/Loss.h"
#include "playtest/bot/Senses.h"

namespace playtest {

/// What the bot is about, apart from shooting whatever shows itself.
struct Errand {
  std::string purpose = "waiting";
  std::optional<Vec3> destination;
  float closeEnough = 0.4f;
  /// It does not stop to fight.
  bool urgent = false;
  /// What to look at once there.
  std::optional<Vec3> facing;
  /// It keeps facing that, even under fire.
  bool absorbing = false;
  /// A prop that it would otherwise leave alone.
  std::optional<Target> quarry;
  std::optional<Vec3> grenadeAt;
};

/// Picks the errand: safety first, then supplies, the goals, the enemies that are left, the exit.
class Planner {
 public:
  Planner(Legs& legs, Loss playsFor) : legs_(legs), playsFor_(playsFor) {}

  Errand Plan(const Survey& survey);

 private:
  using Choice = std::optional<Errand>;

  Choice Dodge(const Survey& survey);
  Choice Resupply(const Survey& survey);
  Choice ChaseBoss(const Survey& survey);
  Choice PursueGoal(const Survey& survey);
  Choice Hunt(const Survey& survey);
  Choice Leave(const Survey& survey);
  Choice KeepCompany(const Survey& survey);

  bool Wanted(const Goal& goal) const;
  Errand Pursue(const Goal& goal, const Survey& survey);
  Errand Defuse(const Goal& bomb) const;
  Errand Blast(const Goal& rubble, const Survey& survey);
  /// For a zone that acts on entry: it steps out again when standing inside has done nothing.
  Errand Enter(const Goal& zone, float radius);
  /// Goes where the target can be shot from, at a distance between the two.
  Errand Stalk(const Target& target, float nearest, float farthest);

  Legs& legs_;
  Loss playsFor_;
  Handle<Object> pursued_;
  Handle<Object> hunted_;
  std::vector<Handle<Object>> visited_;

  Handle<Object> stalked_;
  std::optional<Vec3> vantage_;
  float vantageExpires_ = 0.0f;
  std::vector<Vec3> spentVantages_;

  float insideSince_ = kInfinity;
  std::optional<Vec3> stepOut_;
  float stepOutEnds_ = 0.0f;
};

}  // namespace playtest
