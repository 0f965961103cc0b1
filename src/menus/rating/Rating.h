#pragma once

#include <string>
#include <string_view>

// What the two rate prompts and the menu's rate button share. The prompts share no keys.
namespace game::rating {

/// Opens the address that belongs to the platform the game runs on.
void OpenForPlatform(std::string_view android, std::string_view ios, std::string_view other);

/// Form escaping with every space as "%20", for the lines of a mail address.
std::string EscapeForMail(std::string_view text);
/// Opens a feedback mail to the support address, with room for the player's text above the
/// device's facts. `appLines` go before the facts.
void SendFeedback(std::string_view appLines);

// The menu's prompt.
inline constexpr std::string_view kRateComplete = "rateComplete";
inline constexpr std::string_view kFirstTime = "firstTime";
inline constexpr std::string_view kRateCounter = "rateCounter";

// The result screen's prompt.
inline constexpr std::string_view kMissionsSucceeded = "missionsSucceeded";
inline constexpr std::string_view kRated = "Rated";

}  // namespace game::rating
