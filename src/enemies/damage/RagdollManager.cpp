#include "enemies/damage/RagdollManager.h"

#include "enemies/damage/CharacterDamageHead.h"
#include "enemies/damage/FadeOut.h"
#include "engine/animation/Animator.h"
#include "engine/physics/RigidBody.h"
#include "foundation/Layers.h"
#include "foundation/Tags.h"

namespace game {
namespace {

/// How much of his speed a runner keeps as he falls.
constexpr float kMomentumKept = 0.7f;
/// Metres a second for each metre of height; the feet stay where they are.
constexpr float kToppleRate = 1.3f;

/// Stiffens a body once it has had time to fall. An awkward joint could twitch for ever.
class Rigor final : public Component {
  static constexpr float kOnset = 3.0f;
  static constexpr float kDrag = 20.0f;

  void Start() override { After(kOnset, &Rigor::Stiffen); }
  void Stiffen() {
    for (RigidBody* bone : object().GetAllInChildren<RigidBody>()) {
      bone->angularDrag = kDrag;
      bone->drag = 0.25f * kDrag;
    }
  }
};

}  // namespace

bool RagdollManager::makeRagDoll() {
  if (std::exchange(isDead, true)) return true;
  if (muzzle) muzzle->SetActive(false);
  GoLimp(object());
  LayWithTheDead(object());
  if (mainParent) {
    mainParent->SetEnabled(false);
    mainParent->object().Destroy();
  }
  Run(&RagdollManager::Decay);
  return true;
}

Routine RagdollManager::Decay() {
  co_await Seconds(waitDeathTimer);
  co_await FadeAway(object(), bodyFadeTime);
  object().Destroy();
}

void GoLimp(Object& body) {
  for (Animator* animator : body.GetAllInChildren<Animator>()) animator->SetEnabled(false);
  for (auto* head : body.GetAllInChildren<CharacterDamageHead>()) head->object().SetActive(false);
  for (RigidBody* bone : body.GetAllInChildren<RigidBody>()) {
    bone->object().SetLayer(layers::kCorpse);
    bone->SetKinematic(false);
  }
  body.Add<Rigor>();
}

void ToppleBody(Object& body, Vec3 velocity, Vec3 attackerPos) {
  const Vec3 away = Normalized(Flat(body.position() - attackerPos));
  const Vec3 push = Euler(0.0f, random::Range(-30.0f, 30.0f), 0.0f) *
                    (away == kZero ? -body.forward() : away) * kToppleRate;
  for (RigidBody* bone : body.GetAllInChildren<RigidBody>()) {
    const float height = bone->object().position().y - body.position().y;
    bone->SetVelocity(velocity * kMomentumKept + push * height);
  }
}

void LayWithTheDead(Object& body) { body.SetParent(scene::FindWithTag(tags::kDeadBodies)); }

}  // namespace game
