/*
 * Builds the leaderboard name from stored preferences, and masks the device ids that such names
 * carry when JSON is to be shown.
 */
#include "online/OnlineIdentity.h"

#include "engine/core/Strings.h"
#include "engine/platform/Device.h"
#include "engine/storage/Prefs.h"

namespace game::identity {

using namespace engine;

std::string LeaderboardName() {
  const std::string name = prefs::GetString(keys::kLeaderboardUserName);
  return prefs::GetInt(kTypedNameKey) == 1 ? device::UniqueId() + "*" + name : name;
}

bool HasTournamentId() {
  // A stored id of a single character counts as none.
  return strings::CharacterCount(prefs::GetString(keys::kTournamentUserId)) > 1;
}

std::string MaskNames(std::string_view json) {
  constexpr std::string_view kMember = "\"userName\"";
  std::string masked;
  for (std::size_t at; (at = json.find(kMember)) != std::string_view::npos;) {
    const std::size_t quote = json.find('"', at + kMember.size());
    if (quote == std::string_view::npos) break;
    masked += json.substr(0, quote + 1);
    json.remove_prefix(quote + 1);

    std::size_t end = 0;
    while (end < json.size() && json[end] != '*' && json[end] != '"') {
      // A backslash takes the next character with it, so an escaped quote does not end the value.
      // The step of two can pass the end of the text, hence the min below.
      end += json[end] == '\\' ? 2 : 1;
    }
    // A reply that was cut off may end inside an id.
    if (end < json.size() && json[end] == '"') continue;
    // The star stays in the text, so "ab12*Ann" becomes "(hidden)*Ann".
    masked += "(hidden)";
    json.remove_prefix(std::min(end, json.size()));
  }
  return masked.append(json);
}

}  // namespace game::identity
