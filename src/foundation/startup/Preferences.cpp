/*
 * Unlocks a fixed range of guns in the saved preferences, and deletes the splash key when the
 * application quits.
 */
#include "foundation/startup/Preferences.h"

#include "engine/storage/Prefs.h"
#include "foundation/PrefKeys.h"

namespace game {
namespace {

constexpr int kOlderGunCount = 19;
constexpr std::string_view kSplashKey = "splash";

}  // namespace

void Preferences::UnlockAllGuns() {
  // Guns are numbered from 1, so the last one, 19, is included.
  for (int gun = 1; gun <= kOlderGunCount; ++gun) prefs::SetInt(keys::GunUnlock(gun), 1);
  prefs::Flush();
}

void Preferences::OnApplicationQuit() { prefs::Delete(kSplashKey); }

}  // namespace game
