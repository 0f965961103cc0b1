#include "online/tournament/TournamentReplies.h"

#include "engine/core/Strings.h"
#include "engine/storage/Json.h"
#include "online/BoardText.h"

namespace game {
namespace {

/// More rows than anyone reads would only stall the frame that makes them.
constexpr std::size_t kMostRows = 500;

std::optional<std::vector<int>> ParseIntegers(std::string_view text, char separator) {
  std::vector<int> numbers;
  for (const std::string& piece : strings::Split(text, separator)) {
    const std::optional<int> number = strings::ParseInt(piece);
    if (!number) return std::nullopt;
    numbers.push_back(*number);
  }
  return numbers;
}

/// "2024-03-05 07:08:09", perhaps with a fraction.
std::optional<DateTime> ParseDate(const Value& value) {
  const std::vector<std::string> halves = strings::Split(strings::Split(value.Text(), '.')[0], ' ');
  if (halves.size() < 2) return std::nullopt;
  const auto day = ParseIntegers(halves[0], '-');
  const auto clock = ParseIntegers(halves[1], ':');
  if (!day || !clock || day->size() != 3 || clock->size() != 3) return std::nullopt;
  const DateTime date{(*day)[0], (*day)[1], (*day)[2], (*clock)[0], (*clock)[1], (*clock)[2]};
  return date.valid() ? std::optional(date) : std::nullopt;
}

std::optional<Countdown> ParseCountdown(const Value& now, const Value& then) {
  const auto from = ParseDate(now);
  const auto until = ParseDate(then);
  return from && until ? std::optional(Countdown{*from, *until}) : std::nullopt;
}

std::optional<Tournament> ParseTournament(const Value& entry, const Value& currentDate) {
  const auto criteria = ParseIntegers(entry["citeria"].Text(), ',');
  const auto untilEnd = ParseCountdown(currentDate, entry["endDate"]);
  if (!entry["seqid"].AsInt() || !entry["status"].IsBool() || !untilEnd) return std::nullopt;
  if (!criteria || criteria->size() < 2 || !Prizes::Parse(entry["reward"].Text()))
    return std::nullopt;
  for (const char* text : {"name", "rules", "reward"}) {
    if (!entry[text].IsString()) return std::nullopt;
  }
  return Tournament{.id = entry["seqid"].Text(),
                    .name = entry["name"].Text(),
                    .rules = strings::Replace(entry["rules"].Text(), "_", "\n"),
                    .reward = entry["reward"].Text(),
                    .thumbPath = entry["thumbPath"].Text(),
                    .rowsShown = (*criteria)[criteria->size() == 3 ? 2 : 0],
                    .winners = (*criteria)[1],
                    .running = *entry["status"].AsBool(),
                    .untilEnd = *untilEnd};
}

std::optional<Ranking::Row> ParseRow(const Value& entry, std::string_view board) {
  const std::optional<int> rank = entry["rank"].AsInt();
  if (!rank || !entry.Has("user_name")) return std::nullopt;
  Ranking::Row row{entry["user_name"].Text(), *rank};
  if (board == kTimeBoard) {
    const std::optional<int> seconds = entry["total_time_played"].AsInt();
    if (!seconds) return std::nullopt;
    row.points = SecondsToTimeFormat(*seconds);
    return row;
  }
  const Value& value = entry[board == kKillsBoard ? "total_kills" : "points"];
  if (value.Text().empty()) return std::nullopt;
  row.points = strings::Split(value.Text(), '.')[0];
  return row;
}

}  // namespace

std::optional<Prizes> Prizes::Parse(std::string_view text) {
  if (strings::Contains(text, ",")) {
    const auto list = ParseIntegers(text, ',');
    return list ? std::optional(Prizes{0, *list}) : std::nullopt;
  }
  const std::vector<std::string> pieces = strings::Split(text, '=');
  return Prizes{strings::ParseInt(pieces[pieces.size() > 1 ? 1 : 0]).value_or(0)};
}

int Prizes::For(int rank) const {
  if (byRank.empty()) return single;
  return byRank[std::clamp<std::size_t>(rank, 1, byRank.size()) - 1];
}

std::string Countdown::Text() const {
  const auto left = static_cast<std::int64_t>(std::max(0.0, SecondsBetween(from, until) - elapsed));
  constexpr int kDay = 86400;
  return fmt::format("{:02}:{}", left / kDay, SecondsToTimeFormat(static_cast<int>(left % kDay)));
}

std::optional<TournamentList> TournamentList::Parse(std::string_view reply) {
  const Value root = json::Parse(reply).value_or(Value());
  if (!root["tournamentList"].IsList()) return std::nullopt;
  TournamentList list;
  list.crossPromotionEnabled = root["crossPromotionEnabled"].AsInt() == 1;
  if (!root["tournamentList"].items().empty()) {
    list.current = ParseTournament(root["tournamentList"].items().front(), root["currentDate"]);
    if (!list.current) return std::nullopt;
  }
  const Value& upcoming = root["upcomingTournament"];
  list.hasUpcoming = !upcoming.IsNull();
  if (upcoming.Has("tournament") && upcoming.Has("currentDate")) {
    list.untilNext = ParseCountdown(upcoming["currentDate"], upcoming["tournament"]["startDate"]);
    if (!list.untilNext) return std::nullopt;
  }
  return list;
}

std::optional<Ranking> Ranking::Parse(std::string_view reply, std::string_view board) {
  const Value root = json::Parse(reply).value_or(Value());
  if (!root.IsDictionary()) return std::nullopt;
  if (!root.Has("stats")) return Ranking{};
  if (!root["stats"].IsList()) return std::nullopt;

  Ranking ranking{true};
  for (const Value& entry : root["stats"].items()) {
    // The last entry is the player's own.
    if (ranking.own && ranking.rows.size() < kMostRows) ranking.rows.push_back(*ranking.own);
    ranking.own = ParseRow(entry, board);
    if (!ranking.own) return std::nullopt;
  }
  return ranking;
}

}  // namespace game
