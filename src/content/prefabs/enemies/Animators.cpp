/*
 * Builds the animation graphs of enemies: states that play named clips, and transitions chosen by
 * a pose number, a few flags and triggers, and the pace from Stride. Soldiers extend the walker's
 * graph with aims and special moves, while gunners and snipers share the raise-and-hold states of
 * AddPostStates. The Animator, and for gaits the Stride, must be on the model before states are
 * added, as the helpers require them.
 */
#include "content/prefabs/enemies/Animators.h"

#include "enemies/emplaced/EmplacedEnemy.h"
#include "enemies/soldiers/SoldierPose.h"
#include "enemies/soldiers/Stride.h"
#include "engine/render/Model.h"

namespace game {
namespace {

using State = Animator::State;

constexpr float kFade = 0.2f;
constexpr float kQuickFade = 0.08f;
constexpr float kWalkClipSpeed = 1.2f;
constexpr float kRunClipSpeed = 5.0f;
/// Set while a clip plays that nothing may cut short.
constexpr const char* kBusy = "busy";
constexpr const char* kCharging = "suicideAttackActive";

Condition Pose(int state) { return IfEquals(pose::kState, state); }
Condition Pace(Stride::Pace pace) { return IfEquals(Stride::kPace, pace); }

State& AddState(Object& model, std::string name, std::string_view clip) {
  return model.Require<Animator>().AddState(std::move(name), model.Require<Model>().FindClip(clip));
}

// Stride keeps a pointer to the state, so states must stay where they are in memory when later
// ones are added.
State& AddGait(Object& model, std::string name, std::string_view clip, float speed) {
  State& state = AddState(model, std::move(name), clip);
  model.Require<Stride>().gaits.push_back({&state, speed});
  return state;
}

/// Holding an aim, and firing from it. Arriving in it turns the pose `leadIn` into `held`.
void AddAim(Object& model, const std::string& direction, int leadIn, int held) {
  auto& animator = model.Require<Animator>();
  State& aim = AddState(model, "aim" + direction, "Aim" + direction);
  State& fire = AddState(model, "fire" + direction, "Fire" + direction);
  // Both poses lead to the same two states, so the change from `leadIn` to `held` on arrival does
  // not move him out of the aim.
  for (const int state : {leadIn, held}) {
    animator.FromAnyState(aim, {Pose(state), IfFalse(pose::kFiring), IfFalse(kBusy)}, kFade);
    animator.FromAnyState(fire, {Pose(state), IfTrue(pose::kFiring)}, kQuickFade);
  }
  aim.onEnter.Add(animator, [&animator, leadIn, held] { pose::Settle(animator, leadIn, held); });
}

// Call this after AddAim with an empty direction: the shot returns to the state named "aim", and
// the lookup is dereferenced unchecked.
void AddRocketShot(Object& model) {
  auto& animator = model.Require<Animator>();
  State& shot = AddState(model, "fireBazooka", "FireBazooka");
  shot.ThenTo(*animator.FindState("aim"));
  shot.onEnter.Add(animator, &Animator::SetBool, kBusy, true);
  // Tied to leaving the state rather than to the clip's end. While the flag is set, aims and the
  // crouch are held off.
  shot.onExit.Add(animator, &Animator::SetBool, kBusy, false);
  animator.FromAnyState(shot, {IfTriggered(pose::kFireBazooka)}, kFade);
}

void AddFinalRun(Object& model) {
  auto& animator = model.Require<Animator>();
  State& start = AddState(model, "suicideStart", "SuicideStart");
  State& run = AddGait(model, "suicideRun", "SuicideRun", kRunClipSpeed);
  // He does not stop for it.
  start.speed = 3.0f;
  start.ThenTo(run).onExit.Add(animator, &Animator::SetBool, kCharging, true);
  // The flag picks the way in for the same pose: the opening clip while it is false, the run
  // itself once it is true.
  animator.FromAnyState(start, {Pose(pose::kSuicideRun), IfFalse(kCharging)}, kQuickFade);
  animator.FromAnyState(run, {Pose(pose::kSuicideRun), IfTrue(kCharging)}, kFade);
}

/// The idle state, and the two aims with their ways in. Returns the level aim and the low one.
std::pair<State*, State*> AddPostStates(Object& model, std::string_view level,
                                        std::string_view down) {
  auto& animator = model.Add<Animator>();
  auto& hooks = model.Add<GunnerTransitionComplete>();
  animator.FromAnyState(AddState(model, "idle", "Idle"), {Pose(pose::kPostIdle)}, kFade);
  const auto addAim = [&](int leadIn, const std::string& clip, std::string_view heldClip) {
    State& raise = AddState(model, "to" + clip, clip);
    State& held = AddState(model, "hold" + clip, heldClip);
    animator.FromAnyState(raise, {Pose(leadIn)}, kFade);
    // The last argument is 0.3 seconds, one and a half fades, as a share of the clip: 0.3 for a
    // clip of one second, 0.15 for one of two. Without a clip it is 1, and the null pointer is not
    // read.
    raise.ThenTo(held, {}, 0.0f, raise.clip ? 1.5f * kFade / raise.clip->length : 1.0f);
    raise.onEnter.Add(hooks, &GunnerTransitionComplete::OnStateEnter);
    raise.onExit.Add(hooks, &GunnerTransitionComplete::OnStateExit);
    return &held;
  };
  // Braces evaluate from left to right, so the level aim's states are added before the low one's.
  // The pointers are to states that the Animator owns.
  return {addAim(pose::kPostAim, "Aim", level), addAim(pose::kPostAimDown, "AimDown", down)};
}

}  // namespace

Animator& AddWalkerAnimator(Object& model) {
  auto& animator = model.Add<Animator>();
  model.Add<Stride>();
  State& idle = AddState(model, "idle", "Idle");
  State& walk = AddGait(model, "walk", "Walk", kWalkClipSpeed);
  State& stalk = AddGait(model, "walk1", "Walk2", kWalkClipSpeed);
  State& run = AddGait(model, "run", "Run", kRunClipSpeed);

  // Whatever he has been told to do, his legs show how fast he really goes.
  const Condition onFoot = IfLess(pose::kState, pose::kAim);
  // These tests rely on the order of the pose numbers: whatever lies below kAim counts as on foot.
  // A man whose pose says walk but whose pace is kRunning is shown running.
  animator.FromAnyState(run, {onFoot, Pace(Stride::kRunning)}, kFade);
  animator.FromAnyState(walk, {IfLess(pose::kState, pose::kWalkAlert), Pace(Stride::kWalking)},
                        kFade);
  // Walking pace has two looks: the plain walk for poses below kWalkAlert, and this one for poses
  // above kWalk but still below kAim.
  animator.FromAnyState(
      stalk, {onFoot, IfGreater(pose::kState, pose::kWalk), Pace(Stride::kWalking)}, kFade);
  // kGiveUp is left out because AddSoldierAnimator gives that pose its own idle; otherwise both
  // would match a man standing still.
  animator.FromAnyState(
      idle, {onFoot, IfDiffers(pose::kState, pose::kGiveUp), Pace(Stride::kStill)}, kFade);
  return animator;
}

Animator& AddSoldierAnimator(Object& model) {
  Animator& animator = AddWalkerAnimator(model);
  animator.FromAnyState(AddState(model, "idle1", "Idle2"),
                        {Pose(pose::kGiveUp), Pace(Stride::kStill)}, kFade);
  animator.FromAnyState(AddState(model, "lookAround", "LookAround"), {Pose(pose::kLookAround)},
                        kFade);
  animator.FromAnyState(AddState(model, "crouch", "Crouch"), {Pose(pose::kCrouch), IfFalse(kBusy)},
                        kFade);
  AddAim(model, "", pose::kAim, pose::kAim);
  // The lead-in and held poses differ here, so entering the aim moves the pose on; the level aim
  // above uses kAim for both.
  AddAim(model, "Down", pose::kAimDown, pose::kAimDownHeld);
  AddAim(model, "Up", pose::kAimUp, pose::kAimUpHeld);
  // Not every model has these clips, so the states are added only where the clip is found.
  if (model.Require<Model>().FindClip("FireBazooka")) AddRocketShot(model);
  if (model.Require<Model>().FindClip("SuicideRun")) AddFinalRun(model);
  return animator;
}

// The held states play the firing clips themselves, so a gunner needs no separate shot states.
Animator& AddGunnerAnimator(Object& model) {
  AddPostStates(model, "Fire", "FireDown");
  return model.Require<Animator>();
}

Animator& AddSniperAnimator(Object& model) {
  const auto [level, down] = AddPostStates(model, "Aim", "AimDown");
  const auto addShot = [&](State& aim, const char* name, std::string_view clip) {
    State& shot = AddState(model, name, clip);
    // Leads from the held aim rather than from any state, so a trigger cannot start the shot while
    // the weapon is still being raised.
    aim.To(shot, {IfTriggered(pose::kShoot)});
    shot.ThenTo(aim, {}, kQuickFade);
  };
  addShot(*level, pose::kLevelShotState, "Fire");
  addShot(*down, pose::kDownShotState, "FireDown");
  return model.Require<Animator>();
}

}  // namespace game
