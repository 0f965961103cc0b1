/*
 * Turns the enemies below each wave object into dictionaries and puts them into one mission's
 * entry of the configuration table. GetWaveChildParameters drives it: Collect finds the enemies of
 * one kind, an entry function describes each, and the lists gather in EnemyWaves. Then the whole
 * table is read, that mission's entry replaced and everything written to `path`.
 * LoadGameConfigurations stands apart and writes whatever table it is given to the scratch file.
 */
#include "foundation/authoring/TemperoryEnemyConfiguration.h"

#include <fmt/format.h>

#include "enemies/emplaced/EnemyGunnerAI.h"
#include "enemies/emplaced/EnemySniperAI.h"
#include "enemies/soldiers/EnemyAI.h"
#include "enemies/soldiers/EnemyAIMultiplayer.h"
#include "enemies/soldiers/EnemyAINew.h"
#include "engine/core/Strings.h"
#include "engine/storage/Files.h"
#include "engine/storage/Plist.h"
#include "engine/storage/Resources.h"
#include "foundation/GameState.h"

namespace game {
namespace {

// Joins the parts with commas and no spaces: (1.5, 2.5, -3.5) becomes "1.5,2.5,-3.5".
std::string Triple(Vec3 v) { return fmt::format("{},{},{}", v.x, v.y, v.z); }
// The table holds its switches as the texts "1" and "0". Both are literals, so the returned view
// stays valid.
std::string_view Flag(bool value) { return value ? "1" : "0"; }

std::string_view StaticTypeName(CoverSoldier::StaticType type) {
  switch (type) {
    case CoverSoldier::StaticType::sittingShooter:
      return "sittingShooter";
    case CoverSoldier::StaticType::lyingShooter:
      return "lyingShooter";
    case CoverSoldier::StaticType::standingShooter:
      // Leaves the switch for the return below, which also serves a value outside the enumeration.
      break;
  }
  return "standingShooter";
}

/// The enemy as a whole: the child of the wave object that holds the component.
const Object& EnemyRoot(const Component& part, const Object& wave) {
  // Climbs until the parent is the wave. With the component on B, in wave > A > B, it moves from B
  // to A and stops there.
  const Object* object = &part.object();
  while (object->parent() && object->parent() != &wave) object = object->parent();
  return *object;
}

// The keys that every kind of enemy shares. Position and rotation come from the enemy's root,
// while the other values come from its component.
Value Entry(const Object& root, std::string_view tag, float viewAngle,
            std::string_view difficulty) {
  Value entry = Value::Dictionary();
  entry.Set("position", Triple(root.position()));
  entry.Set("rotation", Triple(root.eulerAngles()));
  entry.Set("targetTag", tag);
  entry.Set("viewAngle", viewAngle);
  entry.Set("difficulty", difficulty);
  return entry;
}

// This kind keeps its difficulty as text, and a suicide attacker is known only by the word
// "Suicide" within it. The entry has isStealth but no staticType.
Value SoldierEntry(const EnemyAI& soldier, const Object& wave) {
  Value entry = Entry(EnemyRoot(soldier, wave), soldier.targetTag, soldier.viewAngle,
                      soldier.enemyDifficulty);
  entry.Set("isStatic", Flag(soldier.isStaticEnemy));
  entry.Set("isStealth", Flag(soldier.isStealthMode));
  entry.Set("isGunner", "0");
  entry.Set("isSuicide", Flag(strings::Contains(soldier.enemyDifficulty, "Suicide")));
  return entry;
}

// Serves both EnemyAINew and EnemyAIMultiplayer. The entry has staticType but no isStealth, the
// reverse of SoldierEntry.
Value CoverEntry(const CoverSoldier& soldier, const Object& wave) {
  Value entry = Entry(EnemyRoot(soldier, wave), soldier.targetTag, soldier.viewAngle,
                      NameOf(soldier.enemyDifficulty));
  entry.Set("isStatic", Flag(soldier.isStaticEnemy));
  entry.Set("staticType", StaticTypeName(soldier.staticEnemyType));
  entry.Set("isGunner", "0");
  entry.Set("isSuicide", "0");
  return entry;
}

// Gunners and snipers differ only in isGunner here. Their target is the player's tag, not a field
// of the component.
Value PostEntry(const EmplacedEnemy& enemy, const Object& wave, bool gunner) {
  Value entry =
      Entry(EnemyRoot(enemy, wave), tags::kPlayer, enemy.viewAngle, NameOf(enemy.enemyDifficulty));
  entry.Set("isStatic", "0");
  entry.Set("isStealth", "0");
  entry.Set("isGunner", Flag(gunner));
  entry.Set("isSuicide", "0");
  return entry;
}

template <class Kind, class Make>
void Collect(Object& wave, Value& list, Make make) {
  // Hidden enemies count too, so a wave that is switched off in the scene is still exported.
  for (const Kind* enemy : wave.GetAllInChildren<Kind>(Hidden::Include)) {
    Value entry = make(*enemy);
    log::Info("{}", entry["difficulty"].Text());
    // The entry is moved away here, so the log line has to read it first.
    list.Append(std::move(entry));
  }
}

}  // namespace

// Over the authored table itself, which the game reads before the baked copy.
std::string TemperoryEnemyConfiguration::ExportPath() {
  return fmt::format("{}/{}{}", resources::AuthoredFolder(), GameState::kConfigurationResource,
                     plist::kExtension);
}

std::string TemperoryEnemyConfiguration::ScratchPath() {
  return fmt::format("{}/Plists/TemperoryEnemyConfiguartion{}", resources::AuthoredFolder(),
                     plist::kExtension);
}

bool TemperoryEnemyConfiguration::GetWaveChildParameters() {
  // Starts afresh, so a second export does not add its waves to those of the first.
  EnemyWaves = Value::List();
  for (const Handle<Object>& handle : inGameEnemyWaves) {
    // An empty slot leaves no empty list behind, so later waves move up: A, empty, C gives two
    // lists, with C second.
    if (!handle) continue;
    Object& wave = *handle;
    Value list = Value::List();
    // The order of these calls sets the order within a wave: entries are grouped by kind, not by
    // their place in the scene.
    Collect<EnemyAI>(wave, list, [&](const EnemyAI& s) { return SoldierEntry(s, wave); });
    Collect<EnemyAINew>(wave, list, [&](const EnemyAINew& s) { return CoverEntry(s, wave); });
    Collect<EnemyAIMultiplayer>(wave, list,
                                [&](const EnemyAIMultiplayer& s) { return CoverEntry(s, wave); });
    Collect<EnemyGunnerAI>(wave, list,
                           [&](const EnemyGunnerAI& g) { return PostEntry(g, wave, true); });
    Collect<EnemySniperAI>(wave, list,
                           [&](const EnemySniperAI& s) { return PostEntry(s, wave, false); });
    log::Info("{} enemies in {}", list.items().size(), wave.name());
    EnemyWaves.Append(std::move(list));
  }

  // The file holds every mission, so it is read in full and written back with one entry changed.
  const std::optional<std::string> text =
      resources::Read(GameState::kConfigurationResource, plist::kExtension);
  std::optional<Value> table = text ? plist::Parse(*text) : std::nullopt;
  if (!table) {
    log::Error("{} cannot be read, so nothing was exported", GameState::kConfigurationResource);
    // EnemyWaves is already rebuilt by now and keeps the new waves, though no file has changed.
    return false;
  }
  const std::string name = NameOf(mission);
  // The export writes waves only; an endless mission's sectors would be lost with its entry.
  if ((*table)[name].Has("Sectors")) {
    log::Error("{} is laid out in sectors, which this export cannot write, so nothing was exported",
               name);
    return false;
  }
  table->Erase(name);
  // The new entry has this one key, so anything else the old entry held goes with it.
  table->Set(name, Value::Dictionary({{"Terrorists", EnemyWaves}}));
  if (!files::Write(path, plist::Write(*table))) return false;
  log::Warning("Saved at = {}", path);
  return true;
}

bool TemperoryEnemyConfiguration::LoadGameConfigurations(const Value& table) {
  const std::string path = ScratchPath();
  log::Info("Saved at = {}", path);
  // The result of this call, not the log line before it, tells whether the file was written.
  return files::Write(path, plist::Write(table));
}

}  // namespace game
