/*
 * Loads the mission table once, on the first GetInstance call, and answers lookups from memory
 * after that. The constructor reads the chapter count and star thresholds, then turns each entry
 * into a Mission and groups the missions by chapter. The chapter lists only point into
 * missionsList, so that vector must not grow, shrink or be reordered once they are filled. Faulty
 * entries are logged and kept with fallback values, which keeps positions stable.
 */
#include "foundation/tables/MissionDetails.h"

#include <memory>

#include "engine/storage/Plist.h"
#include "foundation/GameState.h"
#include "foundation/SceneNames.h"
#include "foundation/SharedState.h"
#include "foundation/tables/TableReader.h"

namespace game {
namespace {

constexpr std::string_view kResource = "Plists/MissionConfigurations";

// The position counts from 0, but the log names the mission from 1.
MissionDetails::Mission ReadMission(const Value& entry, int position, int totalChapters) {
  TableReader reader(entry, fmt::format("{}, mission {}", kResource, position + 1));
  const std::optional<AllMissions> named = Parse<AllMissions>(entry["enumValue"].Text());
  if (!named) reader.Reject("enumValue", "names no mission");
  const AllMissions id = named.value_or(AllMissions::k_None);

  // The static helpers can be used here although the instance is still being built. videoName
  // bypasses the reader, so a mission without one is not logged.
  MissionDetails::Mission mission{.enumValue = id,
                                  .title = reader.Text("Title"),
                                  .description = reader.Text("Description"),
                                  .latLong = MissionDetails::GetLatLong(id),
                                  .videoName = entry["videoName"].Text(),
                                  .imageFileName = MissionDetails::GetFileName(id),
                                  .missionIndex = position,
                                  .reward = reader.Int("reward"),
                                  .playerHealth = reader.Int("playerHealth"),
                                  .chapter = reader.Int("chapter")};
  // Optional: without the key the default of 1 stays and nothing is logged.
  if (entry.Has("SpriteNo")) mission.SpriteNo = reader.Int("SpriteNo");
  // Only logs; PopulateMissionsList then leaves the mission out of the chapters.
  if (mission.chapter > totalChapters) reader.Reject("chapter", "is above \"totalChapters\"");
  return mission;
}

}  // namespace

std::string MissionDetails::Mission::Translate(std::string_view text) { return Localized(text); }

namespace {

std::unique_ptr<MissionDetails> theInstance;

}  // namespace

// The constructor is private, so std::make_unique could not call it.
MissionDetails& MissionDetails::GetInstance() {
  if (!theInstance) theInstance = std::unique_ptr<MissionDetails>(new MissionDetails());
  return *theInstance;
}

// References and Mission pointers obtained earlier dangle after this; the next GetInstance reads
// the table again.
void sharedState::ForgetMissionDetails() { theInstance.reset(); }

MissionDetails::MissionDetails() {
  const Value table = plist::Load(kResource);
  TableReader root(table, std::string(kResource));
  // A negative count would turn into a huge size in chaptersList.resize. It must be set before
  // PopulateMissionsList, which uses it.
  totalChapters = std::max(root.Int("totalChapters"), 0);
  for (const Value& chapter : root.List("Chapters").items()) {
    TableReader reader(chapter, fmt::format("{}, Chapters", kResource));
    starsQualificationsList.push_back(reader.Int("qualificationStars"));
  }
  PopulateMissionsList(root.List("Missions"));
}

void MissionDetails::PopulateMissionsList(const Value& missions) {
  // A faulty mission keeps its place: saved progress counts by position.
  for (const Value& entry : missions.items()) {
    missionsList.push_back(
        ReadMission(entry, static_cast<int>(missionsList.size()), totalChapters));
  }
  chaptersList.resize(totalChapters);
  // A second pass, because pointers taken while missionsList was still growing would dangle when
  // it reallocated.
  for (const Mission& mission : missionsList) {
    if (mission.chapter < 1 || mission.chapter > totalChapters) continue;
    chaptersList[mission.chapter - 1].push_back(&mission);
  }
}

std::string MissionDetails::GetLatLong(AllMissions mission) {
  const std::string_view scene = GameState::SceneName(mission);
  if (scene == scenes::kJungleDay || scene == scenes::kJungleNight)
    return R"(32° 32" N, 69° 42" E)";
  if (scene == scenes::kTunnel) return R"(32° 51" N, 69° 55" E)";
  if (scene == scenes::kMountainPath) return R"(32° 41" N, 69° 18" E)";
  if (scene == scenes::kSeaPortDay) return R"(25° 41" N, 59° 18" E)";
  return R"(32° 22" N, 69° 21" E)";
}

// Pads to two digits: mission 7 gives "SL_07" and mission 12 "SL_12".
std::string MissionDetails::GetFileName(AllMissions mission) {
  return fmt::format("SL_{}{}", NumberOf(mission) <= 9 ? "0" : "", NumberOf(mission));
}

// If two entries name the same mission, the first one wins.
int MissionDetails::GetMissionNumberFromEnum(AllMissions mission) const {
  for (const Mission& listed : missionsList) {
    if (listed.enumValue == mission) return listed.missionIndex + 1;
  }
  return -1;
}

const MissionDetails::Mission* MissionDetails::FindByNumber(int number) const {
  return number >= 1 && number <= std::ssize(missionsList) ? &missionsList[number - 1] : nullptr;
}

// Searches the chapter lists, since a position alone does not tell the place within a chapter.
MissionDetails::ChapterAndIndex MissionDetails::GetMissionChapterAndIndex(int position) const {
  for (int chapter = 0; chapter < std::ssize(chaptersList); ++chapter) {
    for (int index = 0; index < std::ssize(chaptersList[chapter]); ++index) {
      if (chaptersList[chapter][index]->missionIndex == position) return {chapter, index};
    }
  }
  return {};
}

// Adds the sizes of the earlier chapters: with chapters of 5 and 7 missions, chapter 2, index 3
// gives 5 + 7 + 3 = 15. The index itself is not checked against its chapter.
int MissionDetails::GetSequenceNumber(int chapter, int index) const {
  for (int earlier = 0; earlier < chapter && earlier < std::ssize(chaptersList); ++earlier) {
    index += static_cast<int>(chaptersList[earlier].size());
  }
  return index;
}

}  // namespace game
