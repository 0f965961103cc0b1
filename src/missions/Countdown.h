#pragma once

#include "foundation/Common.h"

// What hostages and bombs have in common: they come in waves, each against the clock.
namespace game {

/// Raises or clears the HUD's warning, and the offer of extra time.
void ReportTimeLeft(float seconds);

/// Whether the scene has that wave and a time for it; logs an error when it has not.
bool HasTimedWave(int wave, std::size_t waves, const std::vector<float>& waveTimers);

/// The components below each wave's object, numbered, stood down and hidden.
template <class Member>
std::vector<std::vector<Handle<Member>>> GatherWaves(const std::vector<Handle<Object>>& parents,
                                                     int& total) {
  std::vector<std::vector<Handle<Member>>> waves(parents.size());
  for (std::size_t wave = 0; wave < parents.size(); ++wave) {
    for (Member* member : parents[wave]->template GetAllInChildren<Member>(Hidden::Include)) {
      member->activated = false;
      member->id = static_cast<int>(wave * 10 + waves[wave].size());
      member->object().SetActive(false);
      waves[wave].push_back(member);
      ++total;
    }
  }
  return waves;
}

}  // namespace game
