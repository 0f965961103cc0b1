/*
 * Fetches the board for the chosen mode and tab, checks and sorts it, and fills the list. A change
 * of mode or tab leads to FetchScores, which clears the screen and starts GetScores; that waits
 * for the server, lets ReadReply store the entries in allScores and schedules PopulateScrollView.
 * If the player was sent as an account id, ReadReply leaves the id and its replacement in two
 * members for the rows to use. A failed request or an unusable reply ends on the error screen,
 * while an unreadable row merely cuts the list short.
 */
#include "online/leaderboard/GetLeaderboardWebService.h"

#include "engine/core/Strings.h"
#include "engine/storage/Json.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/text/Text.h"
#include "foundation/GameState.h"
#include "online/BoardText.h"
#include "online/OnlineIdentity.h"
#include "online/leaderboard/LeaderBoardEntry.h"
#include "online/leaderboard/LeaderboardServer.h"

namespace game {
namespace {

constexpr std::size_t kMostRows = 100;
constexpr int kHighestCount = 99999;
/// Shots are shown relative to the best, which gets this figure.
constexpr int kBestShotFigure = 400;
constexpr int kReferenceOfEmptyBoard = 500000;
/// The player's own place on the last board shown. Nothing reads it back.
constexpr std::string_view kUserRankKey = "userRankValue";

/// What follows the device's id.
std::optional<std::string> TypedName(const std::string& sent) {
  // "ab12*Ace" gives "Ace". Only the piece after the first star counts, and text without a star
  // has no typed name.
  const std::vector<std::string> pieces = strings::Split(sent, '*');
  return pieces.size() > 1 ? std::optional(pieces[1]) : std::nullopt;
}

int ReferenceShot(const std::vector<Value>& entries, std::string_view flag) {
  for (const Value& entry : entries) {
    if (const std::optional<int> distance = entry[flag].AsInt()) return *distance;
  }
  // Zero means that there are entries but none has an integer here; FormatShot then shows "0"
  // instead of dividing by it.
  return entries.empty() ? kReferenceOfEmptyBoard : 0;
}

std::string FormatShot(const Value& value, int reference) {
  if (!value.AsInt()) return std::to_string(kBestShotFigure);
  if (reference == 0) return "0";
  // With a reference of 250, a shot of 125 is 0.5 of it and becomes "200".
  const float share = static_cast<float>(*value.AsInt()) / static_cast<float>(reference);
  return std::to_string(Truncate(share * kBestShotFigure));
}

std::string FormatAccuracy(const Value& value) {
  // Text that is no number counts as 0, and anything above 100 is cut to 100. The next line rounds
  // to two places: 87.456 becomes 8745.6, then 8746, then 87.46.
  const double percent = std::min(std::strtod(value.Text().c_str(), nullptr), 100.0);
  return fmt::format("{}%", std::nearbyint(percent * 100.0) / 100.0);
}

}  // namespace

void GetLeaderboardWebService::Awake() {
  instance = this;
  ShowTab();
}

void GetLeaderboardWebService::ShowTab() {
  title->text = Localized(kTabs[tab_].title);
  for (int i = 0; i < std::ssize(kTabs); ++i) tabButtonHighlight[i]->SetActive(i == tab_);
}

void GetLeaderboardWebService::ChooseMode(bool heroic) {
  gameModeString = NameOf(heroic ? GameMode::Heroic : GameMode::Legendary);
  HeroicSelected->SetActive(heroic);
  Heroic->SetActive(!heroic);
  LegendarySelected->SetActive(!heroic);
  Legendary->SetActive(heroic);
  FetchScores();
}

void GetLeaderboardWebService::SwitchList(int tabValue) {
  // Tabs do not respond during a load. ChooseMode has no such guard, which is why FetchScores must
  // be able to replace a load that is still running.
  if (loadingScreen->activeSelf()) return;
  const bool changed = std::exchange(tab_, tabValue) != tabValue;
  ShowTab();
  if (changed) FetchScores();
}

void GetLeaderboardWebService::FetchScores() {
  list.scrollview->object().SetActive(false);
  userEntry->object().SetActive(false);
  loadingScreen->SetActive(true);
  errorScreen->SetActive(false);
  allScores.clear();
  // A slow reply for the other mode must not fill this board.
  Stop(&GetLeaderboardWebService::GetScores);
  // The fill is scheduled with a delay, so it can still be pending after its routine has ended. It
  // would then run on the emptied list and hide the loading screen too early.
  Cancel(&GetLeaderboardWebService::PopulateScrollView);
  Run(&GetLeaderboardWebService::GetScores);
}

Routine GetLeaderboardWebService::GetScores() {
  // The pair belongs to one reply; left over, it could rename a row of the next board.
  userFBusedIDis.clear();
  userFBchangedIDis.clear();
  Value query = Value::Dictionary();
  query.Set("gameMode", gameModeString);
  query.Set("userName", identity::LeaderboardName());
  query.Set("flag", flag());
  const http::Transfer transfer(
      LeaderboardRequest("getTopUserRankings", query, "JSON QUERY PARAMETERS = "));
  co_await transfer.Finished();

  const http::Response& response = transfer.response();
  if (!response.ok()) {
    log::Info("Error{}", response.error);
    ShowError();
    co_return;
  }
  log::Info("Success Get Scores = {}", http::Quote(identity::MaskNames(response.body)));
  const Value reply = json::Parse(response.body).value_or(Value());
  const Value& data = reply["returnData"];
  // Tested before ReadReply, which would refuse an empty reply for its missing userRankings and so
  // bring up the error screen.
  if (data.IsDictionary() && data.members().empty()) {
    // The server has nothing for this board; the words beneath it say so.
    loadingScreen->SetActive(false);
  } else if (data.IsDictionary() && ReadReply(data)) {
    After(BoardList::kFillDelay, &GetLeaderboardWebService::PopulateScrollView);
  } else {
    ShowError();
  }
}

void GetLeaderboardWebService::ShowError() {
  loadingScreen->SetActive(false);
  errorScreen->SetActive(true);
}

// Tells whether FormatValue may be called on an entry, since that dereferences AsInt() unchecked
// for totalTimePlayed. Accuracy has to be readable as a float; for the other flags any value but
// null will do.
bool GetLeaderboardWebService::Readable(const Value& entry) const {
  const Value& value = entry[flag()];
  if (value.IsNull() || entry["userName"].IsNull() || !entry["rank"].AsInt()) return false;
  if (flag() == "totalTimePlayed") return value.AsInt().has_value();
  return flag() != "accuracy" || value.AsFloat().has_value();
}

// The order of steps matters. allScores must be filled before FormatValue, which measures the
// player's longest shot against it, and each rank must be known to be an integer before
// SortArrayList dereferences it. A reply without a user is accepted, with an empty name and value
// for the player; a user that is there but unreadable spoils the whole reply.
bool GetLeaderboardWebService::ReadReply(const Value& data) {
  const Value* user = data.Find("user");
  if (user && !Readable(*user)) return false;
  // Besides returning the name, OwnName may set the pair of strings by which PopulateScrollView
  // renames the player's row.
  const std::string name = user ? OwnName((*user)["userName"].Text()) : "";
  if (user) {
    prefs::SetInt(kUserRankKey, *(*user)["rank"].AsInt());
    prefs::Flush();
  }

  if (!data["userRankings"].IsList()) return false;
  allScores = data["userRankings"].items();
  const auto ranked = [](const Value& entry) { return entry["rank"].AsInt().has_value(); };
  // One entry without an integer rank rejects the board, whereas an entry with other gaps only
  // ends the list early in PopulateScrollView.
  if (!std::ranges::all_of(allScores, ranked)) return false;
  userEntry->PopulateTextItems(data["user"]["rank"].Text(), name, user ? FormatValue(*user) : "");
  SortArrayList();
  return true;
}

std::string GetLeaderboardWebService::OwnName(const std::string& sent) {
  if (const std::optional<std::string> typed = TypedName(sent)) return *typed;
  // Anything else this short, or this much like a number, is an account's id and not a name.
  constexpr int kIdDigits = 9;
  // "ShooterOne" passes as a name; "Shooter" is too short, and "1234567890" begins with nine
  // digits. Nine digits still fit a 32-bit int, which a whole id might not.
  if (strings::CharacterCount(sent) >= kIdDigits &&
      !strings::ParseInt(strings::Left(sent, kIdDigits))) {
    return sent;
  }
  const std::string tournamentName = prefs::GetString(keys::kTournamentUserName);
  userFBusedIDis = sent;
  // Without a tournament name both strings are the same, and the id itself is shown.
  return userFBchangedIDis = tournamentName.empty() ? sent : tournamentName;
}

std::string GetLeaderboardWebService::FormatValue(const Value& entry) const {
  const Value& value = entry[flag()];
  if (flag() == "totalTimePlayed") return SecondsToTimeFormat(*value.AsInt());
  if (flag() == "accuracy") return FormatAccuracy(value);
  if (flag() == "longestShotDistance") return FormatShot(value, ReferenceShot(allScores, flag()));
  // Counts are held between 0 and 99999, so 123456 reads "99999". What is not an integer is shown
  // as its own text.
  return value.AsInt() ? std::to_string(std::clamp(*value.AsInt(), 0, kHighestCount))
                       : value.Text();
}

// An exchange sort, which decides the order of equal ranks. Only the places shown are settled.
void GetLeaderboardWebService::SortArrayList() {
  // Ranks are paired with pointers into allScores, so that list must not change size until the
  // loop is done.
  std::vector<std::pair<int, Value*>> order;
  for (Value& entry : allScores) order.emplace_back(*entry["rank"].AsInt(), &entry);
  std::vector<Value> sorted;
  bool exchanged = false;
  // Each pass brings the smallest remaining rank to place i, so after 100 passes the shown places
  // are final and the rest can stay unsorted.
  for (std::size_t i = 0; i < std::min(order.size(), kMostRows); ++i) {
    for (std::size_t j = i + 1; j < order.size(); ++j) {
      // Equal ranks are not exchanged with each other, but can still change order: ranks 2, 2, 1
      // become 1, 2, 2 with the former first entry now last.
      if (order[j].first >= order[i].first) continue;
      std::swap(order[i], order[j]);
      exchanged = true;
    }
    sorted.push_back(std::move(*order[i].second));
  }
  if (exchanged) log::Info("Length is Now: {}", order.size());
  // Entries beyond the first 100 places are dropped here.
  allScores = std::move(sorted);
}

void GetLeaderboardWebService::PopulateScrollView() {
  // An empty board leaves in sight the words that say there is nothing to show.
  list.scrollview->object().SetActive(!allScores.empty());
  userEntry->object().SetActive(true);
  loadingScreen->SetActive(false);

  // The list ends at the first unreadable entry, even if good ones follow: when the third of ten
  // is unreadable, two rows are shown.
  const auto unreadable =
      std::ranges::find_if_not(allScores, [this](const Value& entry) { return Readable(entry); });
  auto entry = allScores.begin();
  for (Object* row : list.Refill(static_cast<int>(unreadable - allScores.begin()))) {
    const std::string sent = (*entry)["userName"].Text();
    // True for a row sent under the player's account id, which then gets the same name as the
    // player's own entry. A typed name still goes first.
    const bool replaced = sent == userFBusedIDis && !userFBchangedIDis.empty();
    const std::string name = TypedName(sent).value_or(replaced ? userFBchangedIDis : sent);
    row->Require<LeaderBoardEntry>().PopulateTextItems((*entry)["rank"].Text(), name,
                                                       FormatValue(*entry));
    ++entry;
  }
}

}  // namespace game
