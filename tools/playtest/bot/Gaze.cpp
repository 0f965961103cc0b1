#include "playtest/bot/Gaze.h"

#include "engine/input/InputQueue.h"
#include "engine/render/Camera.h"
#include "foundation/GameState.h"
#include "player/character/FPSPlayer.h"
#include "player/controls/InputControl.h"
#include "playtest/Session.h"

namespace playtest {
namespace {

constexpr float kFastestTurn = 160.0f;  ///< Degrees a second.
/// The share of the remaining error that is made good in a frame.
constexpr float kEagerness = 0.08f;
/// The typical aiming error, as a share of the field of view.
constexpr float kUnsteadiness = 0.013f;
/// A direction that moves farther than this in a frame is a new one, and is not followed.
constexpr float kSmoothMotion = 1.5f;

Vec2 AnglesOf(Vec3 direction) {
  return {Yaw(direction), std::atan2(direction.y, Length(Flat(direction))) * kRadToDeg};
}

Vec2 Between(Vec2 from, Vec2 to) { return {DeltaAngle(from.x, to.x), to.y - from.y}; }

float FieldOfView() { return me::Player().mainCamTransform->Require<Camera>().fieldOfView; }

/// The look is slower while firing, and through a scope.
float DegreesPerPixel() {
  constexpr float kPlain = 0.12f;
  const FPSPlayer& player = me::Player();
  if (player.InputComponent->fireHold) return kPlain / 2.8f;
  const bool scoped = player.zoomed && GameState::GetInstance().CurrentWeaponIsSniper();
  return scoped ? kPlain * FieldOfView() / 60.0f : kPlain;
}

}  // namespace

void Gaze::Turn(Vec3 direction) {
  const Vec2 wanted = AnglesOf(direction);
  Vec2 drift = Between(lastWanted_.value_or(wanted), wanted);
  if (Length(drift) > kSmoothMotion) drift = {};
  lastWanted_ = wanted;

  tremor_ = tremor_ * 0.98f + luck_.InsideUnitCircle() * 0.4f;
  const Vec2 error =
      Between(AnglesOf(me::Sight()), wanted + tremor_ * (kUnsteadiness * FieldOfView()));
  const Vec2 turn = ClampLength(error * kEagerness + drift, kFastestTurn * Session::kFrame);
  input::PushMouseMove({}, turn / DegreesPerPixel());
}

}  // namespace playtest
