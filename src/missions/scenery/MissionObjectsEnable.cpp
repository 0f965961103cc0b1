/*
 * Shows the objects of the current harbour mission and hides those of the others, matching array
 * positions to mission numbers.
 */
#include "missions/scenery/MissionObjectsEnable.h"

#include "missions/CurrentMission.h"

namespace game {
namespace {

using enum AllMissions;

// Relies on the missions being numbered in the order of the arrays: index 2 gives the mission two
// numbers after the first.
AllMissions Nth(AllMissions first, std::size_t index) {
  return static_cast<AllMissions>(NumberOf(first) + static_cast<int>(index));
}

/// The escort and the storm may share their rain.
bool SharesObjects(AllMissions mission) {
  return mission == k_SeaPortNight_CarProtect || mission == k_SeaPortNight_Thunder;
}

}  // namespace

void MissionObjectsEnable::Awake() {
  for (std::size_t i = 0; i < seaportObjects.size(); ++i) {
    Show(seaportObjects[i], MissionIs(Nth(k_SeaPortFirst, i)));
  }
  for (std::size_t i = 0; i < seaportNightObjects.size(); ++i) {
    const AllMissions owner = Nth(k_SeaPortNight_CarGunners, i);
    const NightObjects& objects = seaportNightObjects[i];
    // A later group could hide what the current mission's group has just shown, so groups of two
    // sharing missions leave each other alone.
    if (MissionIs(owner)) {
      for (const Handle<Object>& wanted : objects.show) Show(wanted);
      for (const Handle<Object>& unwanted : objects.hide) Hide(unwanted);
    } else if (!SharesObjects(owner) || !SharesObjects(CurrentMission())) {
      for (const Handle<Object>& foreign : objects.show) Hide(foreign);
    }
  }
}

}  // namespace game
