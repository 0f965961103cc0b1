#pragma once

#include <string>
#include <vector>

#include "engine/storage/Value.h"
#include "foundation/Common.h"
#include "foundation/state/Enumerations.h"

namespace game {

/// An author's tool: it turns the enemies placed by hand under a scene's wave objects into the
/// waves of one mission in the configuration table, and writes the table out. Keep it out of
/// shipped scenes.
class TemperoryEnemyConfiguration final : public Component {
 public:
  /// One exported entry, before it becomes a dictionary.
  struct Enemy {
    std::vector<Vec3> allPostions;
    std::string difficulty;
    std::string index;
    std::string targetTag;
    bool isSuicide = false;
    bool isGunner = false;
    bool isStealth = false;
    bool isStatic = false;
    float viewAngle = 360.0f;
    Vec3 position;
    Vec3 rotation;
  };

  /// The mission whose entry is rewritten.
  AllMissions mission = AllMissions::k_None;
  /// What the export made: one list of entries for each wave.
  Value EnemyWaves;
  /// One object for each wave, in order, with that wave's enemies below it.
  std::vector<Handle<Object>> inGameEnemyWaves;
  /// Where the export writes the table.
  std::string path = ExportPath();

  static std::string ExportPath();
  static std::string ScratchPath();

  /// Builds `EnemyWaves` and writes the whole table with them as the mission's waves. False when
  /// the table cannot be read or written.
  bool GetWaveChildParameters();
  /// Writes any table to the scratch file.
  static bool LoadGameConfigurations(const Value& table);
};

}  // namespace game
