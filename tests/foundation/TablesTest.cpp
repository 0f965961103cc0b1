/*
 * Checks the tables the game is configured from: weapons, armour, grenades, missions, chapters and
 * endless sectors, and the state built on them. The first tests read the shipped files and hold
 * them to rules of balance and order that the parser can't know. Others write a faulty table into
 * the data folder and check what is left out, what is logged and what stops the game. Such a
 * table, and any stored prefs, must be in place before the first GetInstance call, which is where
 * the tests expect them to be read.
 */
#include <limits>
#include <map>
#include <set>

#include "engine/storage/Files.h"
#include "engine/storage/Plist.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/Resources.h"
#include "engine/ui/graphics/Sprite.h"
#include "foundation/GameState.h"
#include "foundation/PrefKeys.h"
#include "foundation/tables/MissionDetails.h"
#include "foundation/tables/WeaponProperties.h"
#include "support/EngineTest.h"

namespace game {
namespace {

class TablesTest : public EngineTest {
 protected:
  /// Puts a table of the test's own in place of a shipped one.
  void Ship(std::string_view resource, const Value& root) {
    files::Write(files::InDataFolder(fmt::format("{}.plist", resource)), plist::Write(root));
    resources::AddFolder(dataFolder());
  }
};

TEST_F(TablesTest, ShippedWeaponsCanAllBeBoughtUpgradedAndHandedOut) {
  const WeaponProperties& table = WeaponProperties::GetInstance();
  std::set<int> places;
  std::map<int, WeaponProperties::Weapons> byPlace;
  int firstRunCash = 0;
  for (const auto& [key, entry] : table.weaponsConfiguration.members()) {
    SCOPED_TRACE(key);
    const WeaponProperties::Weapons weapon = table.GetWeaponProperties(key).value();
    // The key in the file and the number inside the entry must name the same gun.
    EXPECT_EQ(NameOf(static_cast<AllGuns>(weapon.usedGameIndex)), key);
    EXPECT_EQ(weapon.upgradeCurrency, weapon.currency);
    ASSERT_GE(weapon.maxUpgrades, 1);
    // An unbought weapon is one step below its first level.
    const auto unbought = [&](auto first, auto last) {
      return first - (last - first) / weapon.maxUpgrades;
    };
    EXPECT_GT(unbought(weapon.RNGi, weapon.RNGf), 0);
    EXPECT_GT(unbought(weapon.DMGi, weapon.DMGf), 0);
    EXPECT_GT(unbought(weapon.BPRi, weapon.BPRf), 0);
    EXPECT_GT(unbought(weapon.accuracyMin, weapon.accuracyMax), 0);
    // The set drops repeated places, so two weapons sharing one would lower the count checked
    // below; byPlace keeps the first of them.
    places.insert(weapon.order);
    byPlace.emplace(weapon.order, weapon);
    // Only the first two places in the shop must cost cash and fit the starting purse.
    if (weapon.order >= 2) continue;
    EXPECT_EQ(weapon.currency, WeaponProperties::kCash);
    firstRunCash += weapon.price;
  }
  EXPECT_EQ(places.size(), 12u);
  EXPECT_LE(firstRunCash, 350) << "the shop's tutorial makes the player buy the first two";

  // Further down the shop each weapon costs more, and one pass of the campaign pays for the
  // weapons that cost cash.
  std::map<std::string, int> lastPrice;
  int cashPrices = 0;
  for (const auto& [place, weapon] : byPlace) {
    // The map walks the places in rising order, and a currency not met before starts at 0, so even
    // its first weapon must have a price above zero.
    EXPECT_GT(weapon.price, lastPrice[weapon.currency]) << weapon.gunName;
    lastPrice[weapon.currency] = weapon.price;
    if (weapon.currency == WeaponProperties::kCash) cashPrices += weapon.price;
  }
  // Starts from the 350 cash that a first run grants.
  int campaignPay = 350;
  for (const MissionDetails::Mission& mission : MissionDetails::GetInstance().missionsList) {
    if (mission.missionIndex < GameState::GetInstance().totalMissionsHeroic) {
      campaignPay += mission.reward;
    }
  }
  EXPECT_LE(cashPrices, campaignPay);
  EXPECT_GE(cashPrices, campaignPay / 2) << "nothing left to save for";
  EXPECT_EQ(table.GetWeaponName("Knife"), "No Name") << "an entry would replace the knife's damage";
  // Each level of armour holds more, and each of grenades makes them cheaper.
  float health = 0.0f;
  // Starting from the largest int lets the first level pass the "cheaper than before" check.
  int grenadePrice = std::numeric_limits<int>::max();
  for (int level = 1; level <= 4; ++level) {
    const WeaponProperties::Armor armor = table.GetArmorProperties(level).value();
    const WeaponProperties::Grenade grenade = table.GetGrenadeProperties(level).value();
    EXPECT_GT(armor.Health, health);
    EXPECT_LT(grenade.price, grenadePrice);
    EXPECT_GT(grenade.DMG, 0.0f);
    health = armor.Health;
    grenadePrice = grenade.price;
  }
  EXPECT_FALSE(table.GetGrenadeProperties(0));
}

TEST_F(TablesTest, ShippedMissionsAreInOrderTranslatedAndInThreeChapters) {
  const LocalizationTable& terms = GameState::GetInstance().allLocalizationData;
  const MissionDetails& table = MissionDetails::GetInstance();
  const std::vector<Sprite> pictures = Sprite::Sheet("Missions/Maps1");
  // Asserted before the loop and the fixed positions further down, which index into this list.
  ASSERT_EQ(std::ssize(table.missionsList), kLastMission);
  for (const MissionDetails::Mission& mission : table.missionsList) {
    SCOPED_TRACE(mission.title);
    EXPECT_EQ(table.GetMissionNumberFromEnum(mission.enumValue), NumberOf(mission.enumValue));
    // A position is turned into chapter and index and back again, which must give the same
    // position.
    const auto [chapter, index] = table.GetMissionChapterAndIndex(mission.missionIndex);
    EXPECT_EQ(table.GetSequenceNumber(chapter, index), mission.missionIndex);
    EXPECT_GT(mission.playerHealth, 0);
    EXPECT_EQ(mission.videoName, "");
    EXPECT_TRUE(mission.SpriteNo >= 0 && mission.SpriteNo < std::ssize(pictures));
    // The pay rises by 5 with each position: 65 for the first mission, 70 for the second.
    EXPECT_EQ(mission.reward, 65 + 5 * mission.missionIndex) << "what a success pays";
    EXPECT_TRUE(terms.Find(mission.title));
    EXPECT_TRUE(terms.Find(mission.description));
  }
  ASSERT_EQ(table.chaptersList.size(), 3u);
  EXPECT_EQ(table.chaptersList[0].size(), 24u);
  EXPECT_EQ(table.chaptersList[1].size(), 12u);
  EXPECT_EQ(table.chaptersList[2].size(), 4u);
  // Chapters are counted from 0 and their missions run on without gaps, so the second begins at 24
  // and the third at 24 + 12 = 36.
  EXPECT_EQ(table.GetSequenceNumber(1, 0), 24);
  EXPECT_EQ(table.GetSequenceNumber(2, 0), kCampaignMissions);
  ASSERT_EQ(table.starsQualificationsList.size(), 3u);
  // The first chapter must ask for no stars, as a new player has none.
  EXPECT_EQ(table.starsQualificationsList[0], 0);
  // Fair play earns a star or two a mission, and stars count in one mode only.
  EXPECT_LE(table.starsQualificationsList[1], 24);
  EXPECT_LE(table.starsQualificationsList[2], kCampaignMissions);
  EXPECT_EQ(table.missionsList[6].imageFileName, "SL_07");
  EXPECT_EQ(table.missionsList[31].latLong, "32° 22\" N, 69° 21\" E");
}

TEST_F(TablesTest, AFaultyWeaponIsLoggedByFileAndKeyAndLeftOut) {
  Value shipped = plist::Load("Plists/WeaponsConfigurations");
  Value weapons = shipped["Weapons"];
  Value rifle = weapons["M4"];
  // Numbers may be written as text, but the price has to be whole. One bad field costs the whole
  // entry, so the rifle is expected to be missing rather than free.
  rifle.Set("Price", "1.5");
  // The changed rifle goes back into the list and the list into the root, since the root is what
  // gets written.
  weapons.Set("M4", rifle);
  shipped.Set("Weapons", weapons);
  Ship("Plists/WeaponsConfigurations", shipped);

  const WeaponProperties& table = WeaponProperties::GetInstance();
  EXPECT_FALSE(table.GetWeaponProperties("M4"));
  EXPECT_TRUE(table.GetWeaponProperties("Mp5"));
  EXPECT_TRUE(table.GetArmorProperties(1));
  EXPECT_TRUE(Logged("Plists/WeaponsConfigurations, Weapons/M4: \"Price\" is not a whole number"));
  // Exactly one error shows that the fault stayed with the one entry.
  EXPECT_EQ(TakeErrors().size(), 1u);
}

// The shop would sell blank weapons for nothing, and missions would arm no one.
TEST_F(TablesTest, AWeaponTableWithoutOneOfItsPartsEndsTheGame) {
  Value shipped = plist::Load("Plists/WeaponsConfigurations");
  // Armor is left out while the other two parts stay as shipped, so the message can only be about
  // that one.
  Ship("Plists/WeaponsConfigurations",
       Value::Dictionary({{"Weapons", shipped["Weapons"]}, {"Grenade", shipped["Grenade"]}}));
  // Caught by hand and not with a throw assertion, because the text of the error is checked as
  // well.
  try {
    WeaponProperties::GetInstance();
    ADD_FAILURE() << "the table was taken";
  } catch (const DamagedFile& error) {
    const std::string message = error.what();
    const std::string file = files::InDataFolder("Plists/WeaponsConfigurations.plist");
    EXPECT_NE(message.find(file + " is damaged (\"Armor\" is missing)"), std::string::npos)
        << message;
  }
}

TEST_F(TablesTest, FaultyMissionsKeepTheirPlaceButJoinNoChapter) {
  const auto mission = [](const char* id, Value chapter) {
    return Value::Dictionary({{"enumValue", id},
                              {"Title", "T"},
                              {"Description", "D"},
                              {"reward", "1"},
                              {"playerHealth", 100},
                              {"chapter", chapter}});
  };
  Ship("Plists/MissionConfigurations",
       Value::Dictionary(
           {{"totalChapters", 2},
            {"Chapters", Value::List()},
            {"Missions", Value::List({mission("k_Nowhere", 0), mission("k_TunnelDark", 3),
                                      mission("k_TunnelBombs", "2")})}}));

  const MissionDetails& table = MissionDetails::GetInstance();
  EXPECT_EQ(TakeErrors().size(), 2u);
  // The two faulty missions still take up places 1 and 2, so the sound one is number 3. Closing
  // the gaps would shift the numbers of all later missions.
  EXPECT_EQ(table.GetMissionNumberFromEnum(AllMissions::k_TunnelBombs), 3);
  EXPECT_EQ(table.GetMissionNumberFromEnum(AllMissions::k_Tutorial), -1);
  EXPECT_EQ(table.missionsList[2].SpriteNo, 1);
  // The file counts chapters from 1 and the code from 0, so "2" becomes 1.
  EXPECT_EQ(table.GetMissionChapterAndIndex(2).chapter, 1);
  // Positions 0 and 1 are the faulty missions, while -1 and 3 lie outside the list; all four give
  // the same empty answer.
  for (const int position : {-1, 0, 1, 3}) {
    EXPECT_EQ(table.GetMissionChapterAndIndex(position), MissionDetails::ChapterAndIndex{});
  }
}

TEST_F(TablesTest, SectorsShareTheTablesWavesAndFaultyOnesAreSkipped) {
  // Three entries give two sectors: the text entry is skipped, while the bad positions are logged
  // and read as far as they go. A fourth number is ignored, and "7,x" becomes 7, 0, 0.
  const Value sectors = Value::List(
      {Value::Dictionary({{"cornerPosition", "1.5, 2,-3,4"}, {"Terrorists", Value::List()}}),
       "no sector", Value::Dictionary({{"cornerPosition", "7,x"}})});
  Ship(GameState::kConfigurationResource,
       Value::Dictionary(
           {{"Endless", Value::Dictionary({{"Sectors", sectors}})}, {"List", Value::List()}}));
  const GameState& state = GameState::GetInstance();

  const std::vector<GameState::SectorData> read = state.GetEndlessData("Endless");
  ASSERT_EQ(read.size(), 2u);
  EXPECT_EQ(read[0].cornerPosition, Vec3(1.5f, 2.0f, -3.0f));
  // Compares addresses: the sector points at the waves inside the table and holds no copy, so the
  // pointer is good only as long as the table is.
  EXPECT_EQ(read[0].randomWaves,
            &(*state.GetLevelData("Endless"))["Sectors"].items()[0]["Terrorists"]);
  EXPECT_EQ(read[1].cornerPosition, Vec3(7.0f, 0.0f, 0.0f));
  EXPECT_EQ(read[1].randomWaves, nullptr);
  // A list under a level's name is treated like no level at all.
  EXPECT_EQ(state.GetLevelData("List"), nullptr);
  EXPECT_TRUE(state.GetEndlessData("Unknown").empty());
  EXPECT_TRUE(
      Logged("Plists/GameConfigurations, Endless: \"cornerPosition\" is not three numbers"));
  // An empty piece counts as 0 and keeps its place, so the 3 stays the third number.
  EXPECT_EQ(GameState::ParseVector3("1,,3"), Vec3(1.0f, 0.0f, 3.0f));
  EXPECT_EQ(TakeErrors().size(), 4u);
}

TEST_F(TablesTest, GameStateRestoresWeaponsAndCountsTheCampaignStarsOfItsMode) {
  prefs::SetInt(keys::kPrimaryWeapon, 16);
  // Heroic stars add up to 2 + 3 = 5: level 37 lies past the 36 missions of the campaign and is
  // not counted, and the Legendary star shows only after the mode changes.
  prefs::SetInt("rewardsHeroic1", 2);
  prefs::SetInt("rewardsHeroic36", 3);
  prefs::SetInt("rewardsHeroic37", 3);
  prefs::SetInt("rewardsLegendary5", 1);
  GameState& state = GameState::GetInstance();

  EXPECT_EQ(state.primaryWeapon, AllGuns::M4_3);
  EXPECT_EQ(state.secondaryWeapon, AllGuns::M1911);
  EXPECT_EQ(state.GetTotalStarsForCurrentMode(), 5);
  state.currentGameMode = "Legendary";
  EXPECT_EQ(state.GetTotalStarsForCurrentMode(), 1);

  // Numbers without a mission, on either side of the valid range, get a scene all the same.
  for (const int noMission : {-1, 0, kLastMission + 1})
    EXPECT_EQ(GameState::SceneName(noMission), "GamePlay4");
  EXPECT_EQ(GameState::SceneName(kLastMission), "GamePlay8");
  EXPECT_EQ(GameState::GetGun(11), AllGuns::M1911);
  EXPECT_EQ(GameState::GetIndex(AllGuns::M1911S), 0);
  EXPECT_EQ(Parse<AllMissions>("k_None"), AllMissions::k_None);
  // A value without a name is written as its number.
  EXPECT_EQ(NameOf(static_cast<AllGuns>(21)), "21");
}

TEST_F(TablesTest, AFreshStateAndTheKindsOfEachMission) {
  GameState& state = GameState::GetInstance();
  EXPECT_EQ(state.primaryWeapon, AllGuns::Mp5);
  EXPECT_EQ(state.currentWeapon, AllGuns::Knife);
  EXPECT_EQ(state.currentGameMode, "Heroic");
  EXPECT_EQ(state.currentMission, AllMissions::k_CompoundNight_Documents);
  EXPECT_EQ(state.MissionName(AllMissions::k_JungleDay_Easy), "not available");

  // The names of 32 to 40 say night, and yet only these play in the dark.
  const std::set<int> night{5, 6, 7, 8, 9, 10, 15, 17, 18, 19, 20, 21};
  // Mission 2 has hostages but no stealth; the other three have both.
  const std::set<int> hostages{2, 15, 18, 22};
  const std::set<int> stealth{15, 18, 22};
  // Starts at 0, which is no mission, to show that it is of none of these kinds.
  for (int mission = 0; mission <= kLastMission; ++mission) {
    SCOPED_TRACE(mission);
    state.currentMission = static_cast<AllMissions>(mission);
    EXPECT_EQ(state.IsNightMission(), night.contains(mission));
    EXPECT_EQ(state.IsHostageMission(), hostages.contains(mission));
    EXPECT_EQ(state.IsHostageStealthMission(), stealth.contains(mission));
  }
  for (const AllGuns gun :
       {AllGuns::Unarmed, AllGuns::M4_2, AllGuns::M1911S, AllGuns::Knife, AllGuns::Sniper_1}) {
    state.currentWeapon = gun;
    // Of these five only the knife and the sniper rifle refuse auto fire; being unarmed does not.
    EXPECT_EQ(state.AutoFireValid(), gun != AllGuns::Knife && gun != AllGuns::Sniper_1);
    EXPECT_EQ(state.CurrentWeaponIsSniper(), gun == AllGuns::Sniper_1);
  }
}

}  // namespace
}  // namespace game
