/*
 * Loads the weapon, grenade and armour tables when the single instance is first asked for, and
 * keeps them as raw dictionaries. The record getters parse an entry afresh on each call through
 * ReadRecord, which hands back a record only if every check on the entry passed. Callers must
 * therefore be ready for an empty optional.
 */
#include "foundation/tables/WeaponProperties.h"

#include <memory>

#include "engine/storage/Plist.h"
#include "foundation/SharedState.h"
#include "foundation/tables/TableReader.h"

namespace game {
namespace {

constexpr std::string_view kResource = "Plists/WeaponsConfigurations";

/// Nothing when the table lacks the entry, or any of its values is faulty.
template <class Record>
std::optional<Record> ReadRecord(const Value& table, std::string_view tableName,
                                 std::string_view key, Record (*read)(TableReader&)) {
  // An entry that is absent gives nothing and logs nothing; one that is present but faulty is
  // logged.
  const Value* entry = table.Find(key);
  if (!entry) return std::nullopt;
  TableReader reader(*entry, fmt::format("{}, {}/{}", kResource, tableName, key));
  // Covers all members, including those that no record uses. A price stored as a plist integer
  // thus voids the record, even though it is a number.
  for (const auto& [name, value] : entry->members()) {
    if (!value.IsString()) reader.Reject(name, "is not a string element");
  }
  // Reads every field before soundness is checked, so the log lists all the faults of an entry and
  // not just the first.
  Record record = read(reader);
  return reader.sound() ? std::optional(std::move(record)) : std::nullopt;
}

// Every key named here is required: one missing or unreadable key leaves the weapon without a
// record. The picture paths and isSkinned keep their defaults.
WeaponProperties::Weapons ReadWeapon(TableReader& entry) {
  return {.price = entry.Int("Price"),
          .currency = entry.Text("Currency"),
          .fireRate = entry.Float("FireRate"),
          .RNGi = entry.Int("RNGi"),
          .RNGf = entry.Int("RNGf"),
          .DMGi = entry.Int("DMGi"),
          .DMGf = entry.Int("DMGf"),
          .accuracyMin = entry.Float("AccuracyMin"),
          .accuracyMax = entry.Float("AccuracyMax"),
          .distanceDMGX = entry.Float("DistanceDMGX"),
          .magazineCap = entry.Int("MagazineCap"),
          .BPRi = entry.Int("BPRi"),
          .BPRf = entry.Int("BPRf"),
          .upgradeCost = entry.Int("UpgradeCost"),
          .upgradeCurrency = entry.Text("UpgradeCurrency"),
          .maxUpgrades = entry.Int("MaxUpgrades"),
          .gunName = entry.Text("Name"),
          .usedGameIndex = entry.Int("UsedGameIndex"),
          .order = entry.Int("order")};
}

WeaponProperties::Grenade ReadGrenade(TableReader& entry) {
  return {.price = entry.Int("Price"),
          .currency = entry.Text("Currency"),
          .RNG = entry.Float("RNG"),
          .DMG = entry.Float("DMG"),
          .upgradeCost = entry.Int("UpgradeCost"),
          .upgradeCurrency = entry.Text("UpgradeCurrency")};
}

WeaponProperties::Armor ReadArmor(TableReader& entry) {
  return {.price = entry.Int("Price"),
          .currency = entry.Text("Currency"),
          .Health = entry.Float("Health"),
          .upgradeCost = entry.Int("UpgradeCost"),
          .upgradeCurrency = entry.Text("UpgradeCurrency")};
}

// Level 3 becomes "Level3". A level that the table lacks finds no entry, so its getter returns
// nothing.
std::string LevelKey(int level) { return fmt::format("Level{}", level); }

std::unique_ptr<WeaponProperties> theInstance;

}  // namespace

WeaponProperties& WeaponProperties::GetInstance() {
  if (!theInstance) theInstance = std::unique_ptr<WeaponProperties>(new WeaponProperties());
  return *theInstance;
}

// Earlier references to the instance dangle after this; the next GetInstance loads the tables
// again.
void sharedState::ForgetWeaponProperties() { theInstance.reset(); }

// Changing the returned record does not alter the table or what later calls return.
std::optional<WeaponProperties::Weapons> WeaponProperties::GetWeaponProperties(
    std::string_view key) const {
  return ReadRecord(weaponsConfiguration, "Weapons", key, ReadWeapon);
}

// Skips the checks of ReadRecord, so a weapon whose other values are faulty still has its name.
std::string WeaponProperties::GetWeaponName(std::string_view key) const {
  const Value& weapon = weaponsConfiguration[key];
  return weapon.IsDictionary() ? weapon["Name"].Text() : "No Name";
}

std::optional<WeaponProperties::Grenade> WeaponProperties::GetGrenadeProperties(int level) const {
  return ReadRecord(grenadeConfiguration, "Grenade", LevelKey(level), ReadGrenade);
}

std::optional<WeaponProperties::Armor> WeaponProperties::GetArmorProperties(int level) const {
  return ReadRecord(armorConfiguration, "Armor", LevelKey(level), ReadArmor);
}

// Runs from the constructor, before theInstance is set, so nothing called from here may use
// GetInstance: it would start building a second instance.
void WeaponProperties::ReadDataFromPlist() {
  // Without it the shop would sell blank weapons for nothing, and the missions arm no one.
  const Value table = plist::LoadRequired(kResource, {"Weapons", "Grenade", "Armor"});
  weaponsConfiguration = table["Weapons"];
  grenadeConfiguration = table["Grenade"];
  armorConfiguration = table["Armor"];
}

}  // namespace game
