#pragma once

/// The priorities of the player's components: each reads what the earlier ones wrote this frame.
/// All come after the mission controller, which places the rig when it starts.
namespace game::order {

enum : int {
  kDesktopControls = 100,
  kControls,
  kMovement,
  kBody,
  kLookInput,
  kLook,
  kRecoil,
  kCamera,
  kInventory,
  kWeapon,
  kPose,
  kBob,
  kSway,
  kRecenter,
};

}  // namespace game::order
