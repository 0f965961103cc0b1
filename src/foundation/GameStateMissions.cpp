// What GameState knows about missions: their scenes, kinds, waves and stars.

#include "engine/core/Strings.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/Settings.h"
#include "engine/ui/controls/InputField.h"
#include "foundation/GameState.h"
#include "foundation/PrefKeys.h"
#include "foundation/SceneNames.h"
#include "foundation/tables/TableReader.h"
#include "menus/hub/GUIManager.h"
#include "missions/bombs/BombManager.h"
#include "missions/hostages/HostageManager.h"

namespace game {
namespace {

using enum AllMissions;

// Separate bits, so that one mission can combine them: kNight | kHostages | kStealth is 7, and 7 &
// kHostages is 2, which counts as true.
enum Trait : unsigned { kNight = 1, kHostages = 2, kStealth = 4 };

struct MissionFacts {
  AllMissions mission;
  std::string_view scene;
  unsigned traits = 0;
};

// Looked up by mission, so the order of the rows does not matter. Traits come from the row alone
// and not from the scene: k_JungleNight_Endless plays in the night jungle but has no kNight, so
// IsNightMission is false for it. A new mission needs a row here, or it silently gets the fallback
// of FactsOf.
constexpr MissionFacts kMissions[] = {
    {k_JungleDay_Easy, scenes::kJungleDay},
    {k_JungleDay_Hostages, scenes::kJungleDay, kHostages},
    {k_PathwayToTunnel_Part1, scenes::kMountainPath},
    {k_PathwayToTunnel_Part2, scenes::kMountainPath},
    {k_TunnelBombs, scenes::kTunnel, kNight},
    {k_TunnelDark, scenes::kTunnel, kNight},
    {k_JungleNight_First, scenes::kJungleNight, kNight},
    {k_JungleNight_Sniper, scenes::kJungleNight, kNight},
    {k_JungleNight_Getaway, scenes::kJungleNight, kNight},
    {k_CompoundNight_Boss, scenes::kCompoundNight, kNight},
    {k_CompoundDay_Gunners, scenes::kCompoundDay},
    {k_CompoundDay_Bombers, scenes::kCompoundDay},
    {k_PathwayBackwards_Part1, scenes::kMountainPath},
    {k_PathwayBackwards_Part2, scenes::kMountainPath},
    {k_TunnelHostages_Legendary, scenes::kTunnel, kNight | kHostages | kStealth},
    {k_JungleDaySniper_Legendary, scenes::kJungleDay},
    {k_JungleNightStealth_Legendary, scenes::kJungleNight, kNight},
    {k_CompoundNight_StealthHostage, scenes::kCompoundNight, kNight | kHostages | kStealth},
    {k_CompoundNight_Documents, scenes::kCompoundNight, kNight},
    {k_TunnelCollection, scenes::kTunnel, kNight},
    {k_TunnelDestruction, scenes::kTunnel, kNight},
    {k_PathwayRescue_Hostage, scenes::kMountainPath, kHostages | kStealth},
    {k_PathwayDocuments, scenes::kMountainPath},
    {k_PathwayBlockage, scenes::kMountainPath},
    {k_SeaPortFirst, scenes::kSeaPortDay},
    {k_SeaPortSecond, scenes::kSeaPortDay},
    {k_SeaPortCollection, scenes::kSeaPortDay},
    {k_SeaPortSniper, scenes::kSeaPortDay},
    {k_SeaPortEnemySnipers, scenes::kSeaPortDay},
    {k_SeaPortSniper2, scenes::kSeaPortDay},
    {k_SeaPortEnemyBazookas, scenes::kSeaPortDay},
    {k_SeaPortNight_CarGunners, scenes::kSeaPortNight},
    {k_SeaPortNight_CarProtect, scenes::kSeaPortNight},
    {k_SeaPortNight_Flares, scenes::kSeaPortNight},
    {k_SeaPortNight_Thunder, scenes::kSeaPortNight},
    {k_SeaPortNight_Escape, scenes::kSeaPortNight},
    {k_JungleDay_Endless, scenes::kJungleDay},
    {k_JungleNight_Endless, scenes::kJungleNight},
    {k_SeaPort_Endless, scenes::kSeaPortDay},
    {k_SeaPortNight_Endless, scenes::kSeaPortNight},
};

// The highest mission numbers with a version of their own in the settings; BundleHash answers with
// the fallback beyond them.
constexpr int kLastResourcesBundle = 38;
constexpr int kLastSceneBundle = 24;

/// A number that is no mission gets the night jungle, and no traits.
MissionFacts FactsOf(AllMissions mission) {
  for (const MissionFacts& facts : kMissions) {
    if (facts.mission == mission) return facts;
  }
  return {mission, scenes::kJungleNight};
}

/// The stars that a tester has typed into the menu's debug panel.
int DebugStars() {
  const GUIManager* menu = GUIManager::instance.get();
  // The menu exists only in some scenes, and its field may be unset, so both are checked before
  // the text is read.
  if (!menu || !menu->debugMode || !menu->additionalStars) return 0;
  const std::string typed = menu->additionalStars->text();
  const std::optional<int> stars = strings::ParseInt(typed);
  // Reading the stars also saves the typed text, but only when it is a number; anything else adds
  // 0 and leaves the saved text alone.
  if (stars) prefs::SetString(keys::kAdditionalStarsField, typed);
  return stars.value_or(0);
}

/// A part that is missing or no number counts as 0, and clears `sound`.
Vec3 ReadVector3(std::string_view text, bool& sound) {
  std::vector<std::string> parts = strings::Split(text, ',');
  // Makes all three reads below valid whatever the text holds. Missing parts become empty strings,
  // and a fourth part is dropped without clearing `sound`.
  parts.resize(3);
  Vec3 vector;
  // Set here, so the caller's value does not matter. One bad part clears it for good, yet the
  // other axes are still read: "1.5,x,3" gives (1.5, 0, 3) and false.
  sound = true;
  for (int axis = 0; axis < 3; ++axis) {
    const std::optional<float> number = strings::ParseFloat(parts[axis]);
    vector[axis] = number.value_or(0.0f);
    sound = sound && number;
  }
  return vector;
}

// Looks up a key such as "content.resourcesHash.12". A mission outside 1 to `lastMission`, or one
// without an entry, gets the common fallback, itself a setting with a built-in default. Mission 30
// thus has a resources version of its own to look up, but takes the fallback for its scene.
std::string BundleHash(std::string_view kind, int mission, int lastMission) {
  std::string fallback = settings::Get("content.fallbackHash", "00000000000000000000000000000001");
  if (mission < 1 || mission > lastMission) return fallback;
  return settings::Get(fmt::format("content.{}Hash.{}", kind, mission), fallback);
}

}  // namespace

// Any number is accepted; one without a row, such as 99, ends in the night jungle.
std::string_view GameState::SceneName(int mission) {
  return FactsOf(static_cast<AllMissions>(mission)).scene;
}

bool GameState::IsNightMission() const { return FactsOf(currentMission).traits & kNight; }

bool GameState::IsHostageMission() const { return FactsOf(currentMission).traits & kHostages; }

// Testing the one bit is enough, because each row with kStealth also has kHostages. Keep it so
// when adding rows.
bool GameState::IsHostageStealthMission() const {
  return FactsOf(currentMission).traits & kStealth;
}

bool GameState::TimerAvailable() {
  // Either manager may be absent from the current scene, so each pointer is tested before its
  // flag.
  return (BombManager::instance && BombManager::instance->activeInScene) ||
         (HostageManager::instance && HostageManager::instance->activeInScene);
}

int GameState::GetTotalStarsForCurrentMode() const {
  int stars = 0;
  for (int mission = 1; mission <= totalMissionsHeroic; ++mission) {
    // Missions count from 1, and the mode's name is part of the key, so each mode has its own
    // stars. The endless missions lie beyond the campaign's range and are left out.
    stars += prefs::GetInt(keys::Rewards(currentGameMode, mission));
  }
  return stars + DebugStars();
}

const Value* GameState::GetLevelData(std::string_view missionName) const {
  const Value& level = allGamesConfiguration[missionName];
  // Points into allGamesConfiguration rather than to a copy, so it must not be kept once that
  // table is replaced.
  return level.IsDictionary() ? &level : nullptr;
}

const Value* GameState::GetLevelDataTutorial() const { return GetLevelData(NameOf(k_Tutorial)); }

// Reads the sectors in the order of the table. A faulty entry is reported through the reader,
// which carries the resource and mission name, and does not stop the rest from loading.
std::vector<GameState::SectorData> GameState::GetEndlessData(std::string_view missionName) const {
  TableReader level(allGamesConfiguration[missionName],
                    fmt::format("{}, {}", kConfigurationResource, missionName));
  std::vector<SectorData> sectors;
  for (const Value& sector : level.List("Sectors").items()) {
    if (sector.IsDictionary()) {
      const std::string corner = sector["cornerPosition"].Text();
      bool sound = true;
      // A sector with a bad corner is still added, with 0 for each unreadable part, so the sectors
      // after it keep their positions in the list.
      sectors.push_back({ReadVector3(corner, sound), sector.Find("Terrorists")});
      if (!sound) {
        level.Reject("cornerPosition", fmt::format("is not three numbers: \"{}\"", corner));
      }
    } else {
      // Such an entry is left out altogether, so the result can be shorter than the table's list.
      level.Reject("Sectors", "holds something other than a dictionary");
    }
  }
  return sectors;
}

// Reads just as GetEndlessData does, but has no mission to name, so the log line quotes the text
// itself.
Vec3 GameState::ParseVector3(std::string_view text) {
  bool sound = true;
  const Vec3 vector = ReadVector3(text, sound);
  if (!sound) log::Error("{}: \"{}\" is not three numbers", kConfigurationResource, text);
  return vector;
}

std::string GameState::ResourcesHash(int mission) {
  return BundleHash("resources", mission, kLastResourcesBundle);
}

std::string GameState::SceneHash(int mission) {
  return BundleHash("scene", mission, kLastSceneBundle);
}

}  // namespace game
