#pragma once

#include "bake/figure/Figure.h"

namespace bake::people {

using namespace figure;

/// The nodes that every person starts with. A right bone is three after its left twin.
enum Bone {
  kPelvis,
  kWaist,
  kChest,
  kHead,
  kUpperArm,
  kForearm,
  kHand,
  kThigh = kUpperArm + 6,
  kCalf,
  kFoot,
  kWeapon = kThigh + 6,
};

inline constexpr int kLeftSide = 0;
inline constexpr int kRightSide = 1;
inline constexpr float kAnkleHeight = 9.0f;

constexpr int OnSide(Bone leftBone, int side) { return leftBone + 3 * side; }
/// The sign of x on that side.
constexpr float Outward(int side) { return side == kLeftSide ? -1.0f : 1.0f; }

/// A whole body's attitude. Elbows and knees follow from the wrists and the ankles.
struct Stance {
  /// Puts both hands on a weapon, whose origin is on the bore above the grip.
  void Hold(const Frame& weapon, Vec3 support = {0.0f, -3.0f, 27.0f});
  /// Lets an arm hang from the shoulder; positive angles bring it forward.
  void Swing(int side, float shoulder, float elbow, float spread = 9.0f);
  Frame Chest() const;

  Vec3 pelvis{0.0f, 95.0f, 0.0f};
  Vec3 hips;  ///< Pitch, yaw and roll in the figure's space, as are the next two.
  Vec3 chest;
  Vec3 head;
  std::array<Frame, 2> wrists;
  std::array<Frame, 2> ankles;
};

using figure::Lerp;
Stance Lerp(const Stance& from, const Stance& to, float t);

void AddSkeleton(Figure& figure, const std::string& chestName);
Pose Solve(const Figure& figure, const Stance& stance);

}  // namespace bake::people
