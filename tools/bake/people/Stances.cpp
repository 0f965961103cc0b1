/*
 * Builds the legs and trunk of stances, either fixed or as a function of the phase. The wrists are
 * left unset, so a caller has to place them before the stance is solved.
 */
#include "bake/people/Stances.h"

namespace bake::people {
namespace {

/// A foot flat on the ground under (x, z), then rolled onto its toe or, if negative, its heel.
Frame Planted(float x, float z, float yaw, float roll = 0.0f) {
  // The point of the sole to turn about, 9 below the ankle and so on the ground. Rolling by 42
  // degrees about the toe lifts the ankle from 9 to about 18 while the toe stays where it is.
  const Vec3 pivot{0.0f, -kAnkleHeight, roll > 0.0f ? 17.0f : -6.0f};
  const Frame flat{{x, kAnkleHeight, z}, Euler(0.0f, yaw, 0.0f)};
  return flat * Frame{pivot, Euler(roll, 0.0f, 0.0f)} * Frame{-pivot};
}

Frame Step(const Gait& gait, int side, float phase) {
  // The ground covered while the foot is down. For kWalk that is 120 * 1 * 0.6 = 72, from about
  // 31.7 in front to 40.3 behind.
  const float stride = gait.speed * gait.seconds * gait.contact;
  const float landing = stride * 0.44f;
  const float x = 9.5f * Outward(side);
  constexpr float kHeelStrike = -14.0f, kToeOff = 42.0f;
  if (phase < gait.contact) {
    const float t = phase / gait.contact;
    const float roll =
        Eased<float>(t, {{0.0f, kHeelStrike}, {0.2f, 0.0f}, {0.55f, 0.0f}, {1.0f, kToeOff}});
    return Planted(x, landing - stride * t, 0.0f, roll);
  }
  const float t = InverseLerp(gait.contact, 1.0f, phase);
  Frame foot = Eased<Frame>(t, {{0.0f, Planted(x, landing - stride, 0.0f, kToeOff)},
                                {1.0f, Planted(x, landing, 0.0f, kHeelStrike)}});
  // The heel kicks up behind, and the foot reaches out before it lands.
  const float arc = std::sin(kPi * std::pow(t, 0.8f));
  // Both offsets are 0 at either end of the swing, so the foot leaves and lands without a jump.
  // The lift peaks early, at about t = 0.42.
  foot.position += Vec3(0.0f, gait.lift * arc, -0.45f * gait.lift * Wave(t));
  foot.rotation = foot.rotation * Euler(gait.lift * 1.3f * arc * (1.0f - t), 0.0f, 0.0f);
  return foot;
}

}  // namespace

Stance Standing(float phase) {
  const float breath = Wave(phase);
  return {.pelvis = {1.2f * Wave(phase + 0.25f), 94.6f, 0.0f},
          .hips = {0.0f, 6.0f, 0.0f},
          .chest = {1.5f + breath, 8.0f, 0.0f},
          .head = {1.0f - breath, 0.0f, 0.0f},
          .ankles = {Planted(-14.0f, 4.0f, -8.0f), Planted(14.0f, -4.0f, 16.0f)}};
}

Stance Braced() {
  return {.pelvis = {0.0f, 91.0f, -2.0f},
          .hips = {4.0f, 30.0f, 0.0f},
          .chest = {9.0f, 38.0f, 0.0f},
          .head = {7.0f, 4.0f, -10.0f},
          .ankles = {Planted(-14.0f, 18.0f, 8.0f), Planted(17.0f, -21.0f, 45.0f)}};
}

Stance Kneeling() {
  Stance stance = Braced();
  stance.pelvis = {0.0f, 48.0f, -8.0f};
  stance.ankles = {Planted(-13.0f, 30.0f, 8.0f), Planted(10.0f, -44.0f, 16.0f, 72.0f)};
  return stance;
}

Stance Captive() {
  return {.pelvis = {0.0f, 47.0f, -6.0f},
          .chest = {13.0f, 0.0f, 0.0f},
          .head = {22.0f, 0.0f, 0.0f},
          .ankles = {Planted(-10.0f, -40.0f, -8.0f, 80.0f), Planted(10.0f, -40.0f, 8.0f, 80.0f)}};
}

Stance Striding(const Gait& gait, float phase) {
  // Is 0 when the left foot is halfway through its contact. There the pelvis is furthest left, and
  // at 93.7 in kWalk it is highest; the negative bob of kRun makes it lowest, at 86.5.
  const float overFoot = phase - gait.contact / 2.0f;
  const float twist = Wave(phase + 0.25f);
  return {.pelvis = {-1.4f * Wave(overFoot + 0.25f),
                     96.0f - gait.sink + gait.bob * Wave(2.0f * overFoot + 0.25f), 0.0f},
          .hips = {gait.lean * 0.5f, 7.0f * twist, 0.0f},
          .chest = {gait.lean, -(3.0f + 0.35f * gait.lean) * twist, 0.0f},
          .head = {gait.lean * 0.2f, 0.0f, 0.0f},
          .ankles = {Step(gait, kLeftSide, Repeat(phase, 1.0f)),
                     Step(gait, kRightSide, Repeat(phase + 0.5f, 1.0f))}};
}

}  // namespace bake::people
