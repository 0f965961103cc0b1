/*
 * Plays the weapons through the controls and checks ammunition, damage, statistics, marks and
 * sounds. Each test sets the mission, gun or prefs first, calls Begin, then presses buttons and
 * lets enough time pass for the action to end before it reads the result. Where a number matters,
 * the test overwrites the weapon's own fields after Begin, since a new Begin builds the weapons
 * again.
 */
#include "enemies/damage/CharacterDamage.h"
#include "enemies/hazards/BreakableObject.h"
#include "enemies/vehicles/CarDamage.h"
#include "engine/physics/RigidBody.h"
#include "foundation/tables/WeaponProperties.h"
#include "player/RigTest.h"
#include "player/weapons/FadeOutDecals.h"
#include "player/weapons/ShellEjection.h"

namespace game {

namespace {

class WeaponsTest : public RigTest {
 protected:
  /// Stands still, and takes what it is given.
  static CharacterDamage& AddDummy(float distance) {
    // The centre lies half a metre behind `distance`, so the near face of the one-metre block
    // stands at exactly that z: 5.3 puts the centre at 5.8. At 3 high and centred on 1.5, it rests
    // on the ground.
    Object& dummy = AddBlock({0.0f, 1.5f, distance + 0.5f}, {3.0f, 3.0f, 1.0f}, layers::kEnemyBody);
    auto& damage = dummy.SetTag(tags::kFlesh).Add<CharacterDamage>();
    damage.hitPoints = kDummyHealth;
    return damage;
  }

  // The extra second lets the change of weapon finish before the test goes on.
  void Switch() {
    Hold("Switch");
    StepFor(1.0f);
  }

  static constexpr float kDummyHealth = 100000.0f;
};

TEST_F(WeaponsTest, EveryGunFiresAtItsRateReloadsAndAims) {
  using enum AllGuns;
  for (AllGuns gun : {M1911, M1911S, Shotgun, Shotgun_1, Mp5, AK47, AK47_2, M4, M4_3, Sniper,
                      Sniper_1, Sniper_2}) {
    SCOPED_TRACE(NameOf(gun));
    state.primaryWeapon = gun;
    Begin();
    const int magazine = weapon().bulletsPerClip;
    ASSERT_EQ(weapon().bulletsLeft, magazine);
    // Shots fall at 0, 1 and 2 times the fire rate, so holding for 2.5 of them gives exactly
    // three, with half an interval to spare on either side.
    Hold(Key::MouseLeft, 2.5f * weapon().fireRate);
    EXPECT_EQ(weapon().bulletsLeft, magazine - 3);

    // Lets the pause after the last shot run out, so that only the reload can stop the next shot.
    StepFor(weapon().fireRate);
    Hold(Key::R);
    Hold(Key::MouseLeft);
    EXPECT_EQ(weapon().bulletsLeft, magazine - 3) << "no shot during a reload";
    StepFor(weapon().reloadTime);
    EXPECT_EQ(GUIManagerInGame::magazinebullets, magazine);
    // The three rounds put into the magazine came out of the reserve.
    EXPECT_EQ(GUIManagerInGame::totalbullets, weapon().maxAmmo - 3);

    // A short click switches aiming on and it stays on without the button; the second click below
    // switches it off again.
    Hold(Key::MouseRight, 0.0f);
    StepFor(1.0f);
    EXPECT_LT(rig->camera.fieldOfView, 51.0f);
    EXPECT_EQ(hud().sniperZoomScope->activeSelf(), state.CurrentWeaponIsSniper());
    // When aiming, the sight must sit within two millimetres of the eye, or the gun would point
    // beside the crosshair.
    EXPECT_LT(Distance(weapon().object().Part("Sight").position(), eye().position()), 0.002f);
    Hold(Key::MouseRight, 0.0f);
    StepFor(1.0f);
    EXPECT_NEAR(rig->camera.fieldOfView, 60.0f, 0.1f);
    EXPECT_FALSE(hud().sniperZoomScope->activeSelf());
  }
}

TEST_F(WeaponsTest, AnEmptyMagazineTakesTheLastRoundsAndThenClicksOncePerPress) {
  Begin();
  weapon().bulletsLeft = 1;
  weapon().ammo = 5;
  Hold("Fire", 4.0f);
  // One round in the magazine and five in reserve make six shots, with the reload between them
  // happening while the button stays down.
  EXPECT_EQ(statistics().shotsFiredCurrentLevel, 6);
  EXPECT_EQ(weapon().ammo + weapon().bulletsLeft, 0);
  EXPECT_EQ(audio::TimesPlayed(weapon().noammoSnd), 1);
}

TEST_F(WeaponsTest, SingleShotsBurstsAndLoadingShellByShell) {
  Begin();
  const int full = weapon().bulletsLeft;
  weapon().semiAuto = true;
  Hold("Fire", 1.0f);
  // A full second of holding still gives one shot, as a semi-automatic weapon needs a new press
  // for each.
  EXPECT_EQ(weapon().bulletsLeft, full - 1);
  weapon().semiAuto = false;
  weapon().burstFire = true;
  Hold("Fire", 1.0f);
  // One press in burst mode fires three rounds: full - 1 becomes full - 4.
  EXPECT_EQ(weapon().bulletsLeft, full - 4);

  weapon().bulletsToReload = 1;
  weapon().reloadTime = 0.5f;
  Hold("Reload");
  StepFor(0.6f);
  // Rounds go in one at a time, so the count can be caught halfway: two of the four missing are
  // back by now, and the other two follow within the next 1.1 seconds.
  EXPECT_EQ(weapon().bulletsLeft, full - 2);
  StepFor(1.1f);
  EXPECT_EQ(weapon().bulletsLeft, full);
  EXPECT_FALSE(player().IronsightsComponent->reloading);
}

TEST_F(WeaponsTest, ShotsLandOnTheCrosshairEvenInATurnFarFromTheStart) {
  // The wall is one metre thick and centred on z = 60, so its near face is at 59.5, the plane used
  // for the expected point below.
  Begin([] { AddBlock({0.0f, 5.0f, 60.0f}, {200.0f, 10.0f, 1.0f}, layers::kWorld); });
  weapon().accuracy = 100.0f;
  Hold(Key::W, 8.0f);
  StepFor(0.5f);
  const Vec3 from = eye().position();
  // Turn and trigger arrive in the same frame, so a shot that used the view of the frame before
  // would miss the expected point.
  input::PushMouseMove({}, {400.0f, 60.0f});
  input::PushKey(Key::MouseLeft, true);
  Step();

  const Vec3 line = rig->view.forward();
  // Follows the line of sight until it meets the wall: from z = 40 with line.z = 0.5, the length
  // is 19.5 / 0.5 = 39.
  const Vec3 aimed = from + line * ((59.5f - from.z) / line.z);
  const auto marks = scene::FindAll<FadeOutDecals>();
  ASSERT_EQ(marks.size(), 1u);
  EXPECT_LT(Distance(marks[0]->object().position(), aimed), 0.05f);
  // The camera has already been kicked away from the view, so the mark must follow the view and
  // not the camera.
  EXPECT_GT(Angle(eye().forward(), line), 0.1f) << "the kick";

  // Into the sky, rather than at the point aimed at last.
  input::PushKey(Key::MouseLeft, false);
  StepFor(0.3f);
  AimAt(from + Vec3(0.0f, 20.0f, 20.0f));
  Hold("Fire");
  EXPECT_EQ(scene::FindAll<FadeOutDecals>().size(), 1u);
  StepFor(31.0f);
  // Hidden objects are searched too, so a mark that was merely hidden would still fail this.
  EXPECT_TRUE(scene::FindAll<FadeOutDecals>(Hidden::Include).empty());
}

TEST_F(WeaponsTest, AShotgunBlastHurtsByDistanceAndCountsAsOneHit) {
  state.primaryWeapon = AllGuns::Shotgun;
  Handle<CharacterDamage> dummy;
  Begin([&] { dummy = AddDummy(5.3f); });
  Hold("Fire");
  // Damage grows as the target gets nearer, by up to 0.6 of the base. With a range of 100, a
  // distance of 5 gives 1 + 0.95 * 0.6 = 1.57 times the damage for each pellet.
  const float pellet = weapon().damage * (1.0f + (1.0f - 5.0f / weapon().range) * 0.6f);
  EXPECT_NEAR(kDummyHealth - dummy->hitPoints, weapon().projectileCount * pellet, 0.1f);
  EXPECT_EQ(statistics().shotsHitEnemyCurrentLevel, 1);
  // Hits on an enemy leave no marks, and this also shows that no pellet went past the dummy to the
  // ground.
  EXPECT_TRUE(scene::FindAll<FadeOutDecals>().empty());
}

TEST_F(WeaponsTest, PropsAndVehiclesTakePlainDamageAndTheKnifeLeavesPropsAlone) {
  Handle<BreakableObject> barrel;
  Handle<CarDamage> car;
  Begin([&] {
    barrel = AddBlock({0.0f, 1.7f, 1.5f}, kOne, layers::kExplosive).Add<BreakableObject>();
    car = AddBlock({5.0f, 1.7f, 0.0f}, kOne, layers::kVehicle).Add<CarDamage>();
  });
  // Kept now, because weapon() gives the knife after the two switches.
  const float damage = weapon().damage;
  // The barrel comes last, so the view still rests on it when the knife is used.
  for (const Object* target : {&car->object(), &barrel->object()}) {
    AimAt(target->position());
    Hold("Fire");
    StepFor(0.5f);
  }
  Switch();
  Switch();
  Hold("Fire");
  StepFor(0.5f);
  EXPECT_EQ(car->Health, 500.0f - damage);
  EXPECT_EQ(barrel->hitPoints, 150.0f - damage);
  // Two shots and one swing of the knife all count as fired, but only one of the three counts as
  // an enemy hit.
  EXPECT_EQ(statistics().shotsFiredCurrentLevel, 3);
  EXPECT_EQ(statistics().shotsHitEnemyCurrentLevel, 1);
}

TEST_F(WeaponsTest, AutoFireShootsEnemiesButNeverAHostageNorWithTheKnife) {
  prefs::SetInt(keys::kAutoFire, keys::kOn);
  Handle<CharacterDamage> dummy;
  Begin([&] { dummy = AddDummy(1.5f); });
  EXPECT_GT(statistics().shotsFiredCurrentLevel, 5);

  // Stands between the player and the dummy, so the hostage is what the crosshair meets first
  // while an enemy is still behind.
  Object& hostage = AddBlock({0.0f, 1.5f, 1.0f}, {1.0f, 1.0f, 0.1f}, layers::kHead);
  hostage.SetTag(tags::kHostage);
  Step(4);
  EXPECT_FALSE(rig->controls.fireHold);

  hostage.Destroy();
  rig->weapons.SelectWeapon(PlayerWeapons::kKnifeSlot);
  StepFor(0.5f);
  // Read after half a second, so that damage from the gun's last shots is not put down to the
  // knife.
  const float health = dummy->hitPoints;
  StepFor(1.5f);
  EXPECT_EQ(dummy->hitPoints, health);
  Hold("Fire");
  StepFor(0.3f);
  EXPECT_EQ(health - dummy->hitPoints, 4.0f * PlayerWeapons::kKnifeDamage);

  // Nor does a weapon without a crosshair, though the lock was taken before it was hidden.
  rig->weapons.SelectWeaponPrimary();
  StepFor(1.0f);
  ASSERT_TRUE(player().autofireTargetLocked);
  weapon().showAimingCrosshair = false;
  // Lets a shot already under way finish before the count is taken.
  StepFor(0.2f);
  const int shots = statistics().shotsFiredCurrentLevel;
  StepFor(1.0f);
  EXPECT_EQ(statistics().shotsFiredCurrentLevel, shots);
}

TEST_F(WeaponsTest, SwitchingGoesRoundAndAbandonsAReload) {
  Begin();
  Hold("Fire");
  StepFor(0.5f);
  Hold("Reload");
  for (AllGuns next : {AllGuns::M1911, AllGuns::Knife, AllGuns::Mp5}) {
    Switch();
    EXPECT_EQ(rig->weapons.currentWeapon, NumberOf(next));
    EXPECT_EQ(rig->weaponHolder.GetAllInChildren<WeaponBehavior>().size(), 1u);
  }
  // Back at the first weapon the fired round is still missing, so the reload did not complete
  // while the weapon was away.
  EXPECT_EQ(weapon().bulletsLeft, weapon().bulletsPerClip - 1);
}

TEST_F(WeaponsTest, EachMissionOpensWithItsOwnWeapon) {
  using enum AllMissions;
  const std::tuple<AllMissions, AllGuns, bool> openings[] = {
      {k_JungleNight_First, AllGuns::Knife, false},
      {k_JungleNight_Getaway, AllGuns::AK47_2, false},
      {k_SeaPortNight_Flares, AllGuns::Sniper_2, false},
      {k_CompoundDay_Gunners, AllGuns::Knife, true},
      {k_CompoundNight_StealthHostage, AllGuns::Knife, true},
  };
  for (const auto& [mission, gun, maySwitch] : openings) {
    SCOPED_TRACE(NameOf(mission));
    state.currentMission = mission;
    Begin();
    StepFor(1.0f);
    EXPECT_EQ(rig->weapons.currentWeapon, NumberOf(gun));
    EXPECT_EQ(rig->weapons.nightVision->activeSelf(), mission == k_CompoundNight_StealthHostage);
    // The switch is pressed in every mission, but only where `maySwitch` is true may it change the
    // weapon.
    Switch();
    EXPECT_EQ(state.currentWeapon != gun, maySwitch);
  }
}

TEST_F(WeaponsTest, UpgradeLevelsStepFromOneBelowTheFirst) {
  const auto table = *WeaponProperties::GetInstance().GetWeaponProperties("M4");
  // Whole-number division drops the remainder: from 20 to 35 in 10 upgrades the step is 1. Level 1
  // then gives 20, level 3 gives 22, and level 0 gives 19, one step below the table's first value.
  const int step = (table.DMGf - table.DMGi) / table.maxUpgrades;
  for (int level : {0, 1, 3}) {
    prefs::SetInt(keys::WeaponLevel("M4"), level);
    Begin();
    EXPECT_EQ(rig->weapons.Slot(AllGuns::M4).damage, table.DMGi + step * (level - 1));
  }
  // A level below nought, which nothing gives, reads as never bought: no magazine of no rounds.
  prefs::SetInt(keys::WeaponLevel("M4"), -4);
  Begin();
  EXPECT_EQ(rig->weapons.Slot(AllGuns::M4).damage, table.DMGi - step);
  EXPECT_GT(rig->weapons.Slot(AllGuns::M4).bulletsPerClip, 0);
}

TEST_F(WeaponsTest, GogglesAndAGrenadeAskedForTogetherLeaveTheWeaponInHand) {
  state.currentMission = AllMissions::k_JungleNight_First;
  Begin();
  // Whichever is asked for first goes ahead, and the other is ignored.
  for (const auto& [first, second, goggles] :
       {std::tuple(Key::G, Key::N, false), std::tuple(Key::N, Key::G, true)}) {
    // Only four frames pass between the two requests, so the second comes while the first is still
    // being carried out.
    Hold(first, 0.0f);
    Hold(second, 0.0f);
    StepFor(2.5f);
    EXPECT_EQ(rig->weapons.nightVision->activeSelf(), goggles);
    // The first pair throws one grenade and leaves 2. The second pair must leave the count alone,
    // as its grenade is ignored.
    EXPECT_EQ(prefs::GetInt(keys::kGrenades), 2);
    EXPECT_EQ(rig->weapons.currentWeapon, PlayerWeapons::kKnifeSlot);
  }

  Hold("Night");
  StepFor(2.5f);
  EXPECT_FALSE(rig->weapons.nightVision->activeSelf());
  EXPECT_EQ(rig->weapons.currentWeapon, PlayerWeapons::kKnifeSlot);
}

TEST_F(WeaponsTest, ThePowerCutKillsAPlayerWithoutGogglesWhichThenStayOn) {
  state.currentMission = AllMissions::k_TunnelDark;
  for (bool goggles : {true, false}) {
    Begin();
    hud().adPanelSkipped = true;
    StepFor(6.0f);
    // Without goggles the loop does not run at all. With them, the first press puts them on and
    // the second, which would take them off, must have no effect.
    for (int press = 0; goggles && press < 2; ++press) {
      Hold("Night");
      StepFor(2.5f);
    }
    StepFor(9.0f);
    EXPECT_EQ(rig->weapons.nightVision->activeSelf(), goggles);
    EXPECT_EQ(player().dead(), !goggles);
  }
}

TEST_F(WeaponsTest, ASpentCaseFallsRingsOnceAndIsClearedAway) {
  Begin();
  weapon().shellEjectPosition = weapon().object().Part("Eject");
  // The model gets no body of its own, so it can reach the ground below only by following the
  // case.
  weapon().shellPrefabMesh = {"Case Model", [](Object&) {}};
  weapon().shellPrefabRB = {"Case", [](Object& shell) {
                              shell.SetLayer(layers::kReactiveProp).Add<SphereCollider>(0.03f);
                              shell.Add<RigidBody>(0.1f);
                              shell.Add<ShellEjection>().shellSounds = {"Sounds/Weapons/Shell"};
                            }};
  weapon().Run(&WeaponBehavior::SpawnShell);
  StepFor(2.0f);
  EXPECT_LT(scene::Find("Case Model")->position().y, 0.2f);
  // The case may touch the ground several times as it settles, but it sounds once.
  EXPECT_EQ(audio::TimesPlayed("Sounds/Weapons/Shell"), 1);
  StepFor(3.5f);
  EXPECT_FALSE(scene::Find("Case Model") || scene::Find("Case"));
}

}  // namespace

}  // namespace game
