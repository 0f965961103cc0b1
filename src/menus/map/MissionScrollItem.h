#pragma once

#include "foundation/Common.h"
#include "foundation/tables/MissionDetails.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

/// One mission's card: its picture, title, description, stars, lock and load bar. A tap on an
/// open card launches the mission.
class MissionScrollItem final : public Component {
 public:
  /// The pictures that `SpriteNo` counts in, from 0.
  static constexpr std::string_view kSheet = "Missions/Maps1";
  static constexpr Color kLockedTint{0.5f, 0.5f, 0.5f, 1.0f};

  Handle<Image> missionImage;
  Handle<Text> missionTitle;
  Handle<Text> missionDescription;
  Handle<Image> starsImage;   ///< Filled from 0 to 1; it has a parent of its own.
  Handle<Image> progressBar;  ///< The load bar; its parent is shown during a launch.
  Handle<Object> lockImage;
  bool locked = false;
  std::string original;  ///< The description's term.
  const MissionDetails::Mission* mission = nullptr;

  void AssignMission(const MissionDetails::Mission& shown);
  void Translate();
  void LockMission();
  void UnlockMission();
  void AssignStars(float fill);
  void PlayMission();

 private:
  void OnEnable() override;
  bool Endless() const { return mission && mission->chapter == 3; }
  void HideStars();
};

}  // namespace game
