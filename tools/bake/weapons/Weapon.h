#pragma once

#include "bake/figure/Figure.h"
#include "bake/figure/Finishes.h"

// Weapons are modelled with the bore along z through the origin, which is above the firing hand.
namespace bake::weapons {

using namespace figure;

enum Part { kRig, kGun, kMagazine, kAction, kRightHand, kLeftHand, kRightArm, kLeftArm };

/// What moves when the weapon is fired.
enum class Action { Automatic, Heavy, Slide, Pump, Bolt };

enum class Hold {
  Fist,
  Trigger,  ///< The forefinger reaches forward.
  Cradle,   ///< From below, the thumb along the bar.
  Cup,      ///< Round the other hand.
};

/// How a hand closes round a bar that runs along the frame's y.
struct Grasp {
  Frame frame;
  Hold hold = Hold::Fist;
  Vec2 bar{1.6f, 2.4f};  ///< Half its size in x and z.
  Vec3 toElbow;          ///< A direction in the weapon's space.
};

Grasp TriggerGrasp(Vec3 center, float rake = 18.0f);
Grasp CradleGrasp(Vec3 center, float radius);

/// A weapon as its holder sees it.
struct Weapon : Figure {
  Weapon();

  /// Adds the markers for the flash and the spent cases.
  void AddMarkers(float muzzleZ, float ejectZ);

  Vec3 hip{15.5f, -11.0f, 35.0f};  ///< The origin, seen from the camera.
  Quat carry = kNoRotation;        ///< How it is turned there; guns point straight ahead.
  Vec3 eye;                        ///< Where the camera goes to look through the sights.
  Grasp right = TriggerGrasp({0.0f, -9.0f, -0.8f});
  Grasp left;
  Action action = Action::Automatic;
  Vec3 magazineHold;  ///< Where a hand takes the magazine.
  Vec3 actionHold;    ///< Where a hand cocks the weapon.
  Finish skin;
};

void AddHands(Weapon& weapon);

}  // namespace bake::weapons
