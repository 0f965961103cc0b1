/*
 * Feeds raw bytes to the game's parsers and checks what comes back. Each feed function returns
 * Refused when its parser takes nothing; otherwise it walks the result and tests promises through
 * Require, which throws Broken at the first that fails. The functions share no state, so inputs
 * can be fed in any order. The table at the end ties each function to a name, by which the fuzzer
 * picks one and the tests find their folders.
 */
#include "Readers.h"

#include <algorithm>
#include <array>
#include <filesystem>

#include "engine/core/Strings.h"
#include "engine/storage/Bundle.h"
#include "engine/storage/Json.h"
#include "engine/storage/Plist.h"
#include "foundation/localization/LocalizationTable.h"
#include "foundation/localization/QMX_CSVReader.h"
#include "online/booking/BookingReplies.h"
#include "online/tournament/TournamentReplies.h"

namespace fuzz {
namespace {

using engine::Value;

// Throwing ends the feed at once, so later steps may rely on earlier checks: FeedBundle
// dereferences what Find returned only after requiring that it is not null.
void Require(bool kept, const char* promise) {
  if (!kept) throw Broken(promise);
}

Outcome Of(bool read) { return read ? Outcome::Read : Outcome::Refused; }

/// Makes every look-up that the game makes of a node, down the whole tree; gives its depth.
int Walk(const Value& value) {
  (void)value.Text();
  (void)value.AsInt();
  (void)value.AsInt64();
  (void)value.AsFloat();
  (void)value.AsDouble();
  // A leaf leaves this at 0 and counts as depth 1; a list holding one number gives 2. The walk
  // recurses once for each level, so its stack use follows the nesting that the parser let
  // through.
  int deepest = 0;
  for (const Value& item : value.items()) deepest = std::max(deepest, Walk(item));
  for (const Value::Member& member : value.members()) {
    deepest = std::max(deepest, Walk(member.value));
  }
  return deepest + 1;
}

Outcome FeedPropertyList(std::string_view input) {
  const std::optional<Value> root = engine::plist::Parse(input);
  if (!root) return Outcome::Refused;
  Require(root->IsDictionary(), "a list read has a dictionary at its root");
  Walk(*root);
  // Only asks that the written form parses again; the two trees are not compared.
  Require(engine::plist::Parse(engine::plist::Write(*root)).has_value(),
          "a list written from one that was read reads again");
  return Outcome::Read;
}

Outcome FeedLocalizationTable(std::string_view input) {
  const std::vector<Value> rows = game::QMX_CSVReader::Parse(input);
  for (const Value& row : rows) {
    Require(row.IsDictionary(), "every row is a dictionary");
    Walk(row);
  }
  const game::LocalizationTable table(rows);
  for (const Value& row : rows) {
    const std::string term = row[game::LocalizationTable::kTermColumn].Text();
    for (const std::string_view language : game::LocalizationTable::kLanguages) {
      (void)table.Translate(term, language);
    }
  }
  // The parser returns a plain list with no separate sign of failure, so an input that yields no
  // rows counts as refused.
  return Of(!rows.empty());
}

Outcome FeedBundle(std::string_view input) {
  std::string why;
  const std::shared_ptr<engine::Bundle> bundle = engine::Bundle::Decode(input, &why);
  if (!bundle) {
    Require(!why.empty(), "a refused bundle says why");
    return Outcome::Refused;
  }
  std::size_t total = 0;
  for (const std::string& name : bundle->names()) {
    const std::filesystem::path root = "/bundle";
    // Resolves ".." in the text alone, without touching the disk: "a/../b" becomes "/bundle/b" and
    // passes, "../x" becomes "/x" and fails. An absolute name replaces the root when joined, so it
    // fails as well.
    const std::string unpacked = (root / name).lexically_normal().string();
    Require(unpacked.starts_with("/bundle/"), "no entry leads outside the bundle");
    const std::string* contents = bundle->Find(name);
    Require(contents != nullptr, "every entry is found by its name");
    // Without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole name is kept:
    // "a/b.json" and "b.json" both end up as "b" once the extension is cut. A name without a dot
    // keeps its full length in the same way.
    std::string_view stem = std::string_view(name).substr(name.rfind('/') + 1);
    stem = stem.substr(0, stem.rfind('.'));
    Require(bundle->Find(stem) != nullptr, "every entry is found by its last name");
    total += contents->size();
  }
  // Summed over all entries, so many small ones cannot together pass the limit unnoticed.
  Require(total <= engine::Bundle::kLargest, "no bundle unpacks to more than the largest");
  for (const std::string& scene : bundle->ScenePaths()) {
    Require(bundle->Find(scene) != nullptr, "every scene is in the bundle");
  }
  return Outcome::Read;
}

Outcome FeedSeatPlan(std::string_view input) {
  const std::optional<game::SeatGrid> grid = game::SeatGrid::Parse(input);
  if (!grid) return Outcome::Refused;
  constexpr std::size_t kMostRows = 60;
  constexpr int kMostCellsAcross = 100;
  Require(grid->rows.size() <= kMostRows, "no hall has more rows than the screen can hold");
  Require(grid->width() <= kMostCellsAcross, "no row is wider than the screen can hold");
  for (std::size_t row = 0; row < grid->rows.size(); ++row) {
    // Code that steps across the grid by width() stays inside a row only if no row is shorter.
    Require(std::ssize(grid->rows[row]) == grid->width(), "all rows are as long");
    (void)grid->GetValidRowName(static_cast<int>(row));
  }
  return Outcome::Read;
}

// Nothing tells which reply the bytes are meant to be, so the same input goes to every reply
// parser in turn. One that takes it is enough for Read.
Outcome FeedReply(std::string_view input) {
  const std::optional<Value> root = engine::json::Parse(input);
  if (root) {
    constexpr int kDeepest = 64;
    // Walk counts the root as 1, so a number inside 64 nested lists gives 65; hence the + 1.
    Require(Walk(*root) <= kDeepest + 1, "no reply read is nested deeper than the reader allows");
    Require(engine::json::Parse(engine::json::Write(*root)).has_value(),
            "a reply written from one that was read reads again");
  }
  bool read = root.has_value();

  if (const auto list = game::TournamentList::Parse(input)) {
    read = true;
    if (list->current) {
      const game::Tournament& tournament = *list->current;
      (void)tournament.untilEnd.Text();
      const auto prizes = game::Prizes::Parse(tournament.reward);
      Require(prizes.has_value(), "a tournament read has prizes");
      // Ranks below, at and far beyond the winners are looked up with the results dropped: the
      // calls need only return.
      for (const int rank : {-1, 0, 1, tournament.winners, 1 << 30}) (void)prizes->For(rank);
    }
    if (list->untilNext) (void)list->untilNext->Text();
  }
  for (const std::string_view board : {game::kKillsBoard, game::kTimeBoard, game::kPointsBoard}) {
    if (const auto ranking = game::Ranking::Parse(input, board)) {
      read = true;
      Require(ranking->hasBoard || (ranking->rows.empty() && !ranking->own),
              "a ranking without a board has no rows");
    }
  }
  if (const auto cinemas = game::ParseShows(input)) {
    read = true;
    for (const auto& cinema : *cinemas) {
      // Counts the shows before and after grouping by date. Grouping may drop some, so 3 listed
      // may give 2, but 4 would mean one was repeated or made up.
      std::size_t shows = 0;
      for (const auto& day : game::ShowsByDate(cinema)) shows += day.shows.size();
      std::size_t listed = 0;
      for (const auto& screen : cinema.screensList) listed += screen.showsList.size();
      Require(shows <= listed, "no show is offered that the reply did not list");
    }
  }
  (void)game::Prizes::Parse(input);
  // The bare prize parse just before is run for its own sake; its result does not count towards
  // Read.
  return Of(read);
}

constexpr std::array kReaders{
    Reader{"plist", FeedPropertyList}, Reader{"csv", FeedLocalizationTable},
    Reader{"bundle", FeedBundle},      Reader{"seatplan", FeedSeatPlan},
    Reader{"reply", FeedReply},
};

}  // namespace

// The span points into a constant with static storage, so callers may keep references to its
// entries, as the fuzzer does between inputs.
std::span<const Reader> Readers() { return kReaders; }

}  // namespace fuzz
