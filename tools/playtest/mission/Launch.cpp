/*
 * Seeds the preferences and the game state so that a mission can be opened directly with gear that
 * fits its number. LaunchMission opens the lobby first, then writes the save, then sets the
 * mission in GameState, and only after that asks for the mission's scene. A mission without a
 * scene ends in an exception instead of an empty run.
 */
#include "playtest/mission/Launch.h"

#include "content/screens/startup/Managers.h"
#include "engine/storage/Prefs.h"
#include "foundation/GameState.h"
#include "foundation/PrefKeys.h"
#include "foundation/tables/MissionDetails.h"
#include "missions/CurrentMission.h"

namespace playtest {
namespace {

using enum AllGuns;

struct Owned {
  AllGuns gun;
  int level;
};

struct Loadout {
  int fromMission;
  Owned primary;
  Owned secondary;
  int grenades;
  int armorLevel;
  int armorKits;
};

// What the first run's cash and the missions' rewards buy, with some to spare.
// clang-format off
constexpr Loadout kLoadouts[] = {
  {0,  {Mp5, 1},  {M1911, 1},  3, 1, 0},
  {3,  {Mp5, 2},  {M1911, 1},  1, 1, 1},
  {7,  {Mp5, 3},  {M1911, 1},  2, 1, 1},
  {11, {Mp5, 4},  {M1911S, 1}, 2, 1, 1},
  {17, {AK47, 1}, {M1911S, 2}, 2, 2, 1},
  {23, {AK47, 3}, {M1911S, 2}, 2, 2, 2},
  {29, {AK47, 3}, {Sniper, 1}, 2, 2, 2},
  {33, {AK47, 4}, {Sniper, 1}, 3, 3, 2},
};
// clang-format on

void Own(const Owned& weapon, std::string_view slot) {
  prefs::SetInt(keys::WeaponPurchased(NameOf(weapon.gun)), 1);
  prefs::SetInt(keys::WeaponLevel(NameOf(weapon.gun)), weapon.level);
  prefs::SetInt(slot, NumberOf(weapon.gun));
}

void WriteSave(int mission) {
  const Loadout* loadout = kLoadouts;
  for (const Loadout& later : kLoadouts) {
    // Rows must stay in rising order of fromMission, because the last one that fits wins. Mission
    // 20 passes rows 0 to 17, stops fitting at 23, and so gets the AK47 at level 1.
    if (later.fromMission <= mission) loadout = &later;
  }
  Own(loadout->primary, keys::kPrimaryWeapon);
  Own(loadout->secondary, keys::kSecondaryWeapon);
  prefs::SetInt(keys::kGrenades, loadout->grenades);
  prefs::SetInt(keys::kArmorLevel, loadout->armorLevel);
  prefs::SetInt(keys::kHasArmor, loadout->armorKits);
  if (mission > 0) prefs::SetInt(keys::kCurrentLevel, mission);

  GameState& state = GameState::GetInstance();
  // GameState holds the chosen guns beside the saved keys, so both are set from the same row.
  state.primaryWeapon = loadout->primary.gun;
  state.secondaryWeapon = loadout->secondary.gun;
}

}  // namespace

void OpenLobby(Session& session) {
  constexpr std::string_view kLobby = "Lobby";
  // A registered lobby has been opened already, so a later call returns without stepping the
  // session.
  if (scene::Exists(kLobby)) return;
  scene::Register(kLobby, [] { Instantiate(ManagersWithServicesPrefab()); });
  session.Open(kLobby);
  session.StepFor(1.0f);
}

void LaunchMission(Session& session, int mission) {
  OpenLobby(session);
  WriteSave(mission);
  GameState& state = GameState::GetInstance();
  state.currentMission = static_cast<AllMissions>(mission);
  // Mission 0 is the training.
  state.isInTutorial = mission == 0;
  if (const auto* entry = MissionDetails::GetInstance().FindByNumber(mission)) {
    state.currentMissionTitle = entry->title;
  }
  if (!scene::Exists(CurrentMissionScene())) {
    throw std::runtime_error(fmt::format("there is no scene \"{}\"", CurrentMissionScene()));
  }
  session.Open(CurrentMissionScene());
}

}  // namespace playtest
