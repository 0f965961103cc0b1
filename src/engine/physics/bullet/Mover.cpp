/*
 * Moves a capsule by small steps and pushes it out of whatever it then overlaps. Move collects the
 * obstacles once, travels level, then vertically, and at last may settle down onto the ground.
 * Each step of Travel ends in PushOut, which asks TouchesAt for overlaps and Supports whether the
 * deepest one is ground. The centre, flags and blockers build up in the members as this goes on.
 */
#include "engine/physics/bullet/Mover.h"

#include "engine/physics/bullet/Space.h"

namespace engine::physics {
namespace {

constexpr float kTolerance = 0.001f;
constexpr float kWedged = 0.02f;
/// A capsule this near the ground counts as standing on it.
constexpr float kGroundGap = 0.05f;
constexpr int kPushes = 5;
constexpr int kMostSteps = 200;

}  // namespace

// The slope limit becomes the least upward part of a ground normal: 45 degrees gives about 0.707.
Mover::Mover(const CapsuleCollider& capsule, const Object& self, Limits limits, Vec3 lead)
    : self_(self),
      limits_(limits),
      mask_(CollidingLayers(capsule.object().layer())),
      leastGroundNormal_(std::cos(limits.slope * kDegToRad)),
      halfSize_(capsule.bounds().size() * 0.5f),
      shape_(static_cast<const btCapsuleShape&>(*capsule.proxy().shape.solid)),
      start_(capsule.proxy().bounds.center() + lead),
      center_(start_) {}

void Mover::Move(Vec3 offset, bool keepToGround) {
  GatherObstacles(offset);
  const Vec3 level = Flat(offset);
  // This must be asked before travelling, as it concerns the place where the capsule starts.
  const bool stood = keepToGround && level != kZero && OnGround();
  if (level != kZero) Travel(level);
  if (offset.y != 0.0f) Travel(kUp * offset.y);
  // A level move of 0.1 may drop by 0.1 * 1.5 + 0.05 = 0.2, but never by more than the step limit.
  if (stood && !flags_.below) Settle(std::min(Length(level) * 1.5f + kGroundGap, limits_.step));
}

void Mover::GatherObstacles(Vec3 offset) {
  // The list is not refreshed during the move, so the box covers the whole way plus a step down.
  const Vec3 reach = halfSize_ + Vec3(Length(offset) + limits_.step + kGroundGap);
  obstacles_ = Space::Get().Within({center_ - reach, center_ + reach}, mask_, Triggers::Ignore);
  std::erase_if(obstacles_, [this](const Proxy* proxy) {
    const RigidBody* body = proxy->attachedBody.get();
    if (body && !body->isKinematic() && body->mass() <= limits_.pushableMass) return true;
    return proxy->object().IsInside(self_);
  });
}

void Mover::Travel(Vec3 offset) {
  // With radius 0.5, a move of 0.9 gives 0.9 / 0.2 = 4.5, so five steps of 0.18.
  const int steps =
      std::clamp(CeilToInt(Length(offset) / (0.4f * shape_.getRadius())), 1, kMostSteps);
  for (int i = 0; i < steps; ++i) {
    const Vec3 before = center_;
    center_ += offset / static_cast<float>(steps);
    if (PushOut(offset.y == 0.0f)) continue;
    // One that was wedged already may go on, or it would never get free.
    if (TouchesAt(before, -kWedged).empty()) {
      center_ = before;
      return;
    }
  }
}

void Mover::Settle(float drop) {
  const Vec3 before = center_;
  Travel(kDown * drop);
  // With no ground within reach, the capsule goes back up and is free to fall from a ledge.
  if (!flags_.below) center_ = before;
}

bool Mover::PushOut(bool walking) {
  for (int push = 0;; ++push) {
    const std::vector<Touch> touches = TouchesAt(center_, -kTolerance);
    if (touches.empty()) return true;
    const Touch& deepest = *std::ranges::max_element(touches, {}, &Touch::depth);
    // After five pushes, an overlap below kWedged is accepted.
    if (push == kPushes) return deepest.depth < kWedged;

    const Vec3 normal = deepest.normal;
    const bool overhead = normal.y < -leastGroundNormal_;
    // Moving along one axis takes more than the depth: with a normal.y of 0.8, a depth of 0.04
    // lifts by 0.05. The floor of 0.5 limits the lift to twice the depth.
    if (Supports(deepest)) {
      // Straight up, so that nobody drifts down a slope on which he stands.
      center_.y += deepest.depth / std::max(normal.y, 0.5f);
      flags_.below = true;
    } else if (walking && !overhead) {
      // Straight back, so that nobody walks up a wall that leans.
      center_ += Flat(normal) * (deepest.depth / SqrLength(Flat(normal)));
      flags_.sides = true;
    } else {
      center_ += normal * deepest.depth;
      (overhead ? flags_.above : flags_.sides) = true;
    }
    if (std::ranges::count(blockers_, deepest.proxy, &Touch::proxy) == 0) {
      blockers_.push_back(deepest);
    }
  }
}

std::vector<Touch> Mover::TouchesAt(Vec3 center, float margin) {
  const float gap = std::max(margin, 0.0f);
  const Bounds box = Grown({center, center}, halfSize_ + Vec3(gap));
  const btTransform pose = ToBullet(center, kNoRotation);
  std::vector<Touch> touches;
  for (Proxy* obstacle : obstacles_) {
    if (Overlap(box, obstacle->bounds)) FindTouches(shape_, pose, *obstacle, gap, touches);
  }
  // Depth is negative across a gap. A margin of 0.05 thus keeps near misses, while -0.001 keeps
  // only overlaps of at least 0.001.
  std::erase_if(touches, [margin](const Touch& touch) { return -touch.depth > margin; });
  return touches;
}

bool Mover::Supports(const Touch& touch) const {
  if (touch.normal.y >= leastGroundNormal_) return true;
  const float soles = center_.y - halfSize_.y;
  if (touch.normal.y < 0.05f || touch.point.y - soles > limits_.step) return false;
  // The edge of a step has level ground just behind it; a steep slope has not.
  const Vec3 behind = touch.point - Normalized(Flat(touch.normal)) * 0.05f + kUp * 0.15f;
  // The ray starts 0.15 above the touch and ends 0.15 below it.
  const std::optional<RayHit> top = CastRay({behind, kDown}, 0.3f, *touch.proxy);
  return top && top->normal.y >= leastGroundNormal_;
}

bool Mover::OnGround() {
  return std::ranges::any_of(TouchesAt(center_, kGroundGap),
                             [this](const Touch& touch) { return Supports(touch); });
}

}  // namespace engine::physics
