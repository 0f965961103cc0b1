#pragma once

#include "player/RigPart.h"
#include "player/Sounds.h"

namespace game {

/// Carries the weapon at the hip, at the eye or in a sprint, sets the fields of view to match, and
/// tells the camera's bobs how hard to swing.
class Ironsights final : public RigPart {
 public:
  enum class zoomType { hold, toggle, both };

  struct BobSettings {
    float horizontal;
    float vertical;
    float pitch;
    float roll;
    float yaw;
    float speed;
  };

  float defaultFov = 75.0f;
  float sprintFov = 85.0f;
  /// How much narrower the weapon camera's view is.
  float weaponCamFovDiff = 20.0f;
  zoomType zoomMode = zoomType::both;
  float zoomSensitivity = 0.5f;
  Sound sightsUpSnd;
  Sound sightsDownSnd;
  /// The camera's roll for a full sideways input.
  float sprintStrafeRoll = 2.0f;
  float walkStrafeRoll = 1.0f;
  bool cameraIdleBob = true;
  BobSettings walkBob{0.11f, 0.075f, 0.0175f, 0.01f, 0.01f, 12.0f};
  BobSettings zoomBob{0.016f, 0.0075f, 0.001f, 0.008f, 0.008f, 8.0f};
  BobSettings sprintBob{0.135f, 0.16f, 0.12f, 0.075f, 0.075f, 19.0f};

  bool reloading = false;
  // Offsets of the weapon that other parts of the rig write.
  float switchMove = 0.0f;
  float climbMove = 0.0f;
  float jumpAmt = 0.0f;
  float side = 0.0f;
  float raise = 0.0f;

  /// The sights are up.
  bool aiming() const { return !zoomSfxState; }

  int priority() const override { return order::kPose; }

 private:
  void Start() override;
  void Update() override;

  void UpdateCameras();
  void PlaceWeapon();
  void ChooseCarry();
  void CarryInSprint();
  void CarryAtWalk();
  void CarryAtRest();
  bool SteadiedBySights() const;
  bool Upright() const;
  float JumpMove() const;
  Vec2 Swing() const;
  bool MayAim() const;
  void PoseAimed();
  void PoseAtHip();
  void SetSights(bool up);
  void ShowScope(bool shown);

  bool BobsLikeSprint() const;
  void BobAtHip();
  void EaseBob(const BobSettings& settings);
  void DecayBob();
  void SetBobSpeed(const BobSettings& settings);
  void FeedBobs(float vertical, float horizontal);

  Vec3 nextPos;
  Vec3 newPos;
  Vec3 dampVel;
  float yDampSpeed = 0.18f;
  float zDampSpeed = 0.1f;
  float zPosRec = 0.0f;
  float recZDamp = 0.0f;
  float nextFov = 75.0f;
  float FovSmoothSpeed = 0.15f;
  float dampFOV = 0.0f;
  bool zoomSfxState = true;

  float weaponSprintXPositionAmt = 0.0f;
  float horizontalGunPosAmt = -0.02f;
  float gunRunSide = 1.0f;
  float gunRunUp = 1.0f;
  /// The greater, the less the weapon swings with the bobs.
  float bobDivisor = 96.0f;
  float bobMove = 0.0f;
  float sideMove = 0.0f;
  Vec2 idle;

  // The eased settings: horizontal, vertical, pitch, roll and yaw.
  float GBamt = 0.075f;
  float HBamt = 0.075f;
  float HPamt = 0.1f;
  float HRamt = 0.125f;
  float HYamt = 0.125f;
};

}  // namespace game
