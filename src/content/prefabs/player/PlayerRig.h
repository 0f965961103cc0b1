#pragma once

#include "foundation/Common.h"

namespace engine {
class Button;
class Camera;
class Image;
class Text;
}  // namespace engine

namespace game {

class CameraKick;
class DesktopControls;
class FPSController;
class FPSInputController;
class FPSPlayer;
class FPSRigidBodyWalker;
class InputControl;
class PlayerWeapons;

/// The parts of the player that a level and its HUD connect to.
struct PlayerRig {
  /// The mission controller's `player`. It stands on the ground, and the body lies below it.
  Object& root;
  /// Its `player1`, tagged "Player".
  Object& body;
  /// Its `playerupper`, named "Player": a root of its own, which the look turns.
  Object& view;
  /// Its `cam11`, the parent of the main camera.
  Object& cameraHolder;
  /// Its `weapon1`.
  Object& weaponHolder;
  /// Its `weaponLight`, hidden at first.
  Object& weaponLight;

  /// Drawn at order 0. The weapon and the goggles follow, so other cameras use 5 or more.
  Camera& camera;
  FPSPlayer& player;
  FPSRigidBodyWalker& walker;
  InputControl& controls;
  FPSController& look;
  FPSInputController& touchLook;
  PlayerWeapons& weapons;
  DesktopControls& desktop;
};

/// The player at the origin, facing along z, with every weapon slot.
PlayerRig BuildPlayer(bool training = false);

/// The widgets of the HUD that the player drives or listens to. Any may be left out.
struct PlayerHud {
  // The mouse presses the first two, and so does nothing while they are hidden.
  Button* fire = nullptr;
  Button* zoom = nullptr;
  Button* jump = nullptr;
  Button* reload = nullptr;
  Button* switchWeapon = nullptr;
  Button* grenade = nullptr;
  Button* nightVision = nullptr;
  /// Escape clicks whichever shows. Their handlers are the HUD's to bind.
  Button* pause = nullptr;
  Button* resume = nullptr;
  Button* equipArmor = nullptr;

  /// The fire button's two icons, of which the player shows one.
  Object* gunIcon = nullptr;
  Object* knifeIcon = nullptr;
  /// White; the player tints and hides it.
  Image* crosshair = nullptr;
  Text* grenadeCount = nullptr;
  /// Filled by the share of armour left.
  Image* armorBar = nullptr;
  Text* armorCount = nullptr;
  /// A badge with a text on or below it.
  Object* armorPrice = nullptr;
  /// Shown in place of the equip button when the player can pay for no armour.
  Object* armorAdButton = nullptr;
  Object* medalGained = nullptr;
};

/// Binds the buttons to the player's handlers, and hands the player its widgets.
void ConnectHud(const PlayerRig& rig, const PlayerHud& hud);

}  // namespace game
