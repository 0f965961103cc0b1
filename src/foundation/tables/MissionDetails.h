#pragma once

#include "engine/storage/Value.h"
#include "foundation/Common.h"
#include "foundation/state/Enumerations.h"

namespace game {

/// The missions and chapters as the player sees them, from "Plists/MissionConfigurations".
class MissionDetails {
 public:
  struct Mission {
    AllMissions enumValue = AllMissions::k_None;
    std::string title;  ///< In English, as is the description.
    std::string description;
    std::string latLong;
    std::string videoName;
    std::string imageFileName;
    int missionIndex = 0;  ///< The position in missionsList.
    int reward = 0;
    int playerHealth = 0;
    int chapter = 0;   ///< From 1; 0 or less is no chapter.
    int SpriteNo = 1;  ///< Among the pictures of "Missions/Maps1".

    /// Into the player's current language.
    static std::string Translate(std::string_view text);
    static std::string TranslateName(std::string_view text) { return Translate(text); }
  };

  /// Both are counted from 0.
  struct ChapterAndIndex {
    int chapter = 0;
    int index = 0;

    bool operator==(const ChapterAndIndex&) const = default;
  };

  static MissionDetails& GetInstance();

  std::vector<Mission> missionsList;
  int totalChapters = 0;
  /// Each chapter's missions, which live in missionsList.
  std::vector<std::vector<const Mission*>> chaptersList;
  /// The stars that open each chapter.
  std::vector<int> starsQualificationsList;

  static std::string GetLatLong(AllMissions mission);
  static std::string GetFileName(AllMissions mission);
  /// The 1-based position in missionsList, as the preference "currentLevel" holds it; or -1.
  int GetMissionNumberFromEnum(AllMissions mission) const;
  /// The mission at such a 1-based position; null when there is none.
  const Mission* FindByNumber(int number) const;
  /// For a 0-based position; (0, 0) for a mission in no chapter.
  ChapterAndIndex GetMissionChapterAndIndex(int position) const;
  /// The 0-based position in chapter order.
  int GetSequenceNumber(int chapter, int index) const;

 private:
  MissionDetails();
  void PopulateMissionsList(const Value& missions);
};

}  // namespace game
