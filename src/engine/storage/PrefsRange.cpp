#include "engine/storage/PrefsRange.h"

#include "engine/core/Log.h"
#include "engine/storage/Prefs.h"

namespace engine::prefs {

int GetIntWithin(std::string_view key, int lowest, int highest, int fallback) {
  const int value = GetInt(key, fallback);
  if (value >= lowest && value <= highest) return value;
  if (!Has(key)) return fallback;
  log::Warning("The saved {} was {}, outside {} to {}; it is {} again", key, value, lowest, highest,
               fallback);
  SetInt(key, fallback);
  return fallback;
}

}  // namespace engine::prefs
