/*
 * Plays through damage, armour, death, pickups and on-screen feedback with the full player rig.
 * What must outlast a mission goes through the prefs or the shared state, so calling Begin again
 * stands for starting the next mission. Toasts and indicators fade with time, and the waits
 * between steps are chosen around their durations.
 */
#include "content/prefabs/player/Pickups.h"
#include "player/RigTest.h"
#include "player/character/Usable.h"
#include "player/feedback/CanvasBloodEffects.h"
#include "player/pickups/TertiaryWeaponPickup.h"
#include "player/pickups/UsePickups.h"

namespace game {

namespace {

using HealthTest = RigTest;
using PickupTest = RigTest;
using FeedbackTest = RigTest;

TEST_F(HealthTest, ArmourTakesHitsFirstAndLastsIntoTheNextMission) {
  Begin();
  const float health = player().hitPoints;
  Hold(Key::H);
  EXPECT_EQ(Toast(), "Armor Equipped");
  EXPECT_EQ(prefs::GetInt(keys::kHasArmor), 0);
  // Leaves 20 points of armour. In the last mission a hit of 30 therefore uses up those 20 and
  // takes 10 from health.
  player().ApplyDamage(player().ArmorHitPoints - 20.0f);
  Step();

  state.currentMission = AllMissions::k_Tutorial;
  Begin();
  player().ApplyDamage(30.0f);
  EXPECT_EQ(player().hitPoints, 120.0f) << "training has no armour, and leaves the stored one be";

  state.currentMission = AllMissions::k_JungleDay_Easy;
  Begin();
  player().ApplyDamage(30.0f);
  // The displayed health is compared next, so a frame passes first to bring it up to date.
  Step();
  EXPECT_EQ(GUIManagerInGame::health, health - 10.0f);
}

TEST_F(HealthTest, WithoutAKitArmourCostsCash) {
  prefs::SetInt(keys::kHasArmor, 0);
  Begin();
  statistics().totalCash = 29;
  Hold(Key::H);
  EXPECT_EQ(Toast(), "Not enough cash");
  // Armour costs 30, so 29 was too little and 100 leaves 70. The second press must not charge
  // again while armour is worn.
  statistics().totalCash = 100;
  Hold(Key::H);
  Hold(Key::H);
  EXPECT_TRUE(player().isArmor);
  EXPECT_EQ(prefs::GetInt(keys::kTotalCash), 70);
}

// A hit of 30 on 25 points shows -5 on the display, but the player is held at 10 while the revive
// is offered. Neither walking nor firing may work during the offer.
TEST_F(HealthTest, ALethalHitOffersTheReviveAndDeathIsFinal) {
  Begin();
  player().hitPoints = 25.0f;
  player().ApplyDamage(30.0f);
  input::PushKey(Key::W, true);
  Hold("Fire", 0.5f);
  EXPECT_TRUE(hud().AdHealthMenu->activeSelf());
  EXPECT_EQ(player().hitPoints, 10.0f);
  EXPECT_EQ(GUIManagerInGame::health, -5.0f);
  EXPECT_NEAR(position().z, 0.0f, 0.01f);
  EXPECT_EQ(statistics().shotsFiredCurrentLevel, 0);

  while (hud().AdHealthMenu->activeSelf()) hud().SkipFullHealthAdPanel();
  ASSERT_TRUE(player().dead());
  // Death slows time to a tenth, and normal speed has to be back once the mission counts as
  // failed.
  EXPECT_EQ(time::Scale(), 0.1f);
  ASSERT_TRUE(StepUntil([&] { return hud().stateGame == GUIManagerInGame::FAILED; }));
  EXPECT_LT(eye().position().y, 0.5f);
  EXPECT_TRUE(scene::Find("Dropped Weapon"));
  EXPECT_EQ(time::Scale(), 1.0f);

  // Clears the mark of the skipped offer, so that a second offer would be possible if the player
  // were not finally dead.
  hud().adPanelSkipped = false;
  player().HealPlayer(100.0f);
  player().ApplyDamage(30.0f);
  EXPECT_TRUE(player().dead());
  EXPECT_FALSE(hud().AdHealthMenu->activeSelf());
}

TEST_F(PickupTest, BoxesGiveOnlyWhatIsLacking) {
  prefs::SetInt(keys::kGrenades, 1);
  Begin([] {
    Object& group = scene::Create("Pickups");
    BuildMedicBox(group, {0.0f, 0.0f, 3.0f});
    BuildAmmoBox(group, {0.0f, 0.0f, -3.0f}, 0.0f, true);
    BuildAmmoItem(group, {3.0f, 0.0f, 0.0f});
  });
  // Walks to a box and back. The toast is read at the box, and the two seconds at the end let it
  // fade before the next visit.
  const auto visit = [&](Key there, Key back) {
    Hold(there, 0.7f);
    std::string toast = Toast();
    Hold(back, 0.7f);
    StepFor(2.0f);
    return toast;
  };
  EXPECT_EQ(visit(Key::W, Key::S), "Health Full!");
  player().ApplyDamage(20.0f);
  EXPECT_EQ(visit(Key::W, Key::S), "Health Picked");
  EXPECT_EQ(player().hitPoints, player().maximumHitPoints);
  EXPECT_FALSE(scene::Find("Medic Box"));

  EXPECT_EQ(visit(Key::S, Key::W), "Ammo Full!");
  // The box reports full ammunition and still raises the grenades from 1 to 3.
  EXPECT_EQ(prefs::GetInt(keys::kGrenades), 3);
  weapon().bulletsLeft = weapon().ammo = 1;
  EXPECT_EQ(visit(Key::S, Key::W), "Ammo Picked");
  EXPECT_EQ(weapon().bulletsLeft, weapon().bulletsPerClip);
  // The box adds 150 to the one spare round and fills the clip without drawing on the spare
  // rounds.
  EXPECT_EQ(weapon().ammo, 151);

  visit(Key::D, Key::A);
  EXPECT_EQ(weapon().ammo, 151 + weapon().bulletsPerClip);
  EXPECT_FALSE(scene::Find("Ammo Item"));
}

TEST_F(PickupTest, TheFirstNightMissionArmsThePlayerAtTheCacheAndEndsWithTheRifle) {
  state.currentMission = AllMissions::k_JungleNight_First;
  Begin([] {
    Object& group = scene::Create("Pickups");
    BuildAmmoBox(group, {0.0f, 0.0f, 3.0f});
    BuildRiflePickup(group, {0.0f, 0.0f, 9.0f});
  });
  // The first second of walking reaches the cache at 3 units but not the rifle at 9, so the two
  // effects can be checked apart.
  Hold(Key::W, 1.0f);
  EXPECT_EQ(rig->weapons.currentWeapon, NumberOf(state.primaryWeapon));
  EXPECT_TRUE(state.shouldAllowWeaponSwitch);
  EXPECT_FALSE(state.shouldFinishLevel);
  Hold(Key::W, 1.5f);
  EXPECT_EQ(rig->weapons.currentWeapon, NumberOf(AllGuns::Sniper_2));
  EXPECT_TRUE(state.shouldFinishLevel);
}

// The kit stays in place after use and the button is held for half a second. A single gain of 25,
// from 50 to 75, shows that holding does not repeat it.
TEST_F(PickupTest, TheUseRayTakesWhatItRestsOnOncePerPress) {
  Begin([] {
    Object& kit = AddBlock({0.0f, 1.7f, 1.2f}, kOne * 0.4f).SetTag(kUsableTag);
    kit.Add<HealthPickup>().removeOnUse = false;
  });
  player().hitPoints = 50.0f;
  rig->controls.useHold = true;
  StepFor(0.5f);
  EXPECT_EQ(player().hitPoints, 75.0f);
}

TEST_F(FeedbackTest, IndicatorsLightTheSectorOfTheirAngleForAWhile) {
  struct Case {
    int count;
    float angle;
    int lit;
  };
  // The results fit sectors of 45 degrees: -10 wraps to 350 and falls in sector 7, and 180 falls
  // in sector 4. With seven marks, 358 also gives sector 7, which has no mark. An angle just below
  // zero becomes 360 when wrapped in float precision, which points past the last of the eight.
  for (const Case& c : {Case{8, -10.0f, 7}, Case{8, 360.0f, 0}, Case{8, 180.0f, 4},
                        Case{7, 358.0f, -1}, Case{8, -1e-6f, -1}, Case{0, 10.0f, -1}}) {
    Open([&] {
      Object& ring = scene::Create("Ring");
      auto& effects = ring.Add<CanvasBloodEffects>();
      for (int i = 0; i < c.count; ++i) effects.fireIndicators.emplace_back(ring.AddChild("Mark"));
    });
    CanvasBloodEffects::instance->EnableIndicator(c.angle);
    // The waits add up, so the mark is still lit after 1.9 seconds and out after 2.1.
    for (const auto& [wait, lit] : {std::pair(1.9f, c.lit), std::pair(0.2f, -1)}) {
      StepFor(wait);
      for (int i = 0; i < c.count; ++i) {
        EXPECT_EQ(CanvasBloodEffects::instance->fireIndicators[i]->active(), i == lit) << c.angle;
      }
    }
  }
}

// The second notice does not show at once: the first disappears, then the second takes its place,
// and the first does not return. The waits add up to 0.2, 2.3 and 2.5 seconds.
TEST_F(FeedbackTest, ASecondToastReplacesTheFirst) {
  Begin();
  PowerUpNotifier::Notify(tags::kPowerUp, "One");
  PowerUpNotifier::Notify(tags::kPowerUp, "Two");
  EXPECT_EQ(Toast(), "One");
  for (const auto& [wait, text] :
       {std::pair(0.2f, ""), std::pair(2.1f, "Two"), std::pair(0.2f, "")}) {
    StepFor(wait);
    EXPECT_EQ(Toast(), text);
  }
}

}  // namespace

}  // namespace game
