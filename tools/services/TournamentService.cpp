/*
 * Plays the server side of a tournament that lives in memory, with invented rivals to rank
 * against. Each operation's route runs the Signed check before its handler. A player registers
 * first, then pushes totals and fetches rankings, and Find ties those later calls to an entrant
 * and to this tournament's id. The end time closes registering and pushing and turns the list to
 * an upcoming date, while results stay readable.
 */
#include "services/TournamentService.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

#include "engine/core/Strings.h"
#include "engine/net/Encoding.h"
#include "engine/storage/Resources.h"

namespace localServices {
namespace {

using namespace engine;

std::string DateText(const DateTime& t) {
  return fmt::format("{}-{:02}-{:02} {:02}:{:02}:{:02}.0", t.year, t.month, t.day, t.hour, t.minute,
                     t.second);
}

/// Written apart from the game's signing, so that each checks the other.
std::string ExpectedDigest(const std::string& nonce, const std::string& created,
                           const std::string& password) {
  const std::string stamp = encoding::FromBase64(nonce).value_or("") + created;
  // These bytes are SHA-1's own padding for a 35-byte stamp: 0x80, 26 zeros and the length of 280
  // bits as 0x0118, so that 35 + 1 + 26 + 2 fills one 64-byte block. A stamp of another length
  // would not end on the block boundary.
  const std::string block = stamp + '\x80' + std::string(26, '\0') + "\x01\x18";
  return strings::ToLower(encoding::Base64(encoding::Sha1(block + stamp + password)));
}

/// The user name, digest, nonce and creation time of a token of exactly the form that the game
/// sends, each quoted and free of quotes.
std::optional<std::array<std::string_view, 4>> TokenParts(std::string_view token) {
  // Each later prefix starts with the quote that closes the value before it, which is why the loop
  // leaves that quote in place and a lone quote must remain at the end. The parts are views, valid
  // only as long as the caller's string.
  constexpr std::array<std::string_view, 4> kBefore = {
      R"(UsernameToken Username=")", R"(",PasswordDigest=")", R"(",Nonce=")", R"(",Created=")"};
  std::array<std::string_view, 4> parts;
  for (std::size_t i = 0; i < kBefore.size(); ++i) {
    if (!token.starts_with(kBefore[i])) return std::nullopt;
    token.remove_prefix(kBefore[i].size());
    const std::size_t quote = token.find('"');
    if (quote == std::string_view::npos) return std::nullopt;
    parts[i] = token.substr(0, quote);
    token.remove_prefix(quote);
  }
  if (token != "\"") return std::nullopt;
  return parts;
}

Answer Done() { return Value::Dictionary({{"status", "ok"}}); }
Answer Unknown() { return {404, "No such entrant"}; }

}  // namespace

TournamentService::TournamentService(double seconds)
    // Nothing is kept between runs, so each holds a tournament of its own.
    : id_(static_cast<int>(calendar::UtcNow().ToMilliseconds() / 1000 % 1'000'000)),
      end_(calendar::UtcNow().PlusSeconds(seconds)) {
  int kills = 64;
  for (const char* name : {"Kestrel", "Marlow", "Juniper", "Old Badger", "Sable", "Quill", "Tamsin",
                           "Ironside", "Wren", "Halloran", "Pike"}) {
    entrants_.push_back({name, name, kills, kills / 3, 40 + 9 * kills});
    // Kills fall by about a third each time: 64, 43, 29, 20 and so on down to 3. The added 1 keeps
    // the last rivals from reaching zero.
    kills = kills * 2 / 3 + 1;
  }
}

bool TournamentService::Signed(const Call& call) const {
  constexpr std::size_t kLongestToken = 300;
  const auto token = call.headers.find("x-wsse");
  const auto client = call.headers.find("x-requestheader");
  if (token == call.headers.end() || client == call.headers.end()) return false;
  if (token->second.size() > kLongestToken) return false;
  const auto parts = TokenParts(token->second);
  // A token that did not parse stops here, before its parts are read. The digest is compared in
  // lower case, as ExpectedDigest returns it.
  return parts && (*parts)[0] == userName &&
         (*parts)[1] ==
             ExpectedDigest(std::string((*parts)[2]), std::string((*parts)[3]), password) &&
         client->second == fmt::format(R"(request clientID="{}")", clientId);
}

void TournamentService::AddRoutes(Routes& routes) {
  using Self = TournamentService;
  for (const auto& [operation, handler] : {std::pair{"getEndlessModeTournaments", &Self::List},
                                           {"regUser", &Self::Register},
                                           {"updateUserInfo", &Self::UpdateContact},
                                           {"pushStats", &Self::Push},
                                           {"getResults", &Self::Results}}) {
    // The lambda keeps this pointer, so the service must outlive the routes and stay at the same
    // address.
    routes[fmt::format("GET /krvntws/ws/{}", operation)] = [this, run = handler](const Call& call) {
      return Signed(call) ? (this->*run)(call) : Answer(401, "Bad token");
    };
  }
  // The picture is read once, when the routes are added, and the lambda keeps the result for every
  // request.
  routes["GET /tournament.png"] = [picture =
                                       resources::Read("Story/Stills/Port", ".png")](const Call&) {
    return picture ? Answer(200, *picture, "image/png") : Answer(404, "No picture");
  };
}

// Gives null for an unknown user or another tournament's id. The pointer leads into entrants_, so
// a later push_back may invalidate it.
TournamentService::Entrant* TournamentService::Find(const Call& call) {
  const auto found = std::ranges::find(entrants_, call["userId"], &Entrant::id);
  return found == entrants_.end() || call.Number("tournamentId") != id_ ? nullptr : &*found;
}

Answer TournamentService::List(const Call& /*call*/) {
  const std::string now = DateText(calendar::UtcNow());
  Value reply = Value::Dictionary(
      {{"tournamentList", Value::List()}, {"currentDate", now}, {"crossPromotionEnabled", 1}});
  if (!running()) {
    const Value next = Value::Dictionary({{"startDate", DateText(end_.PlusDays(3))}});
    reply.Set("upcomingTournament",
              Value::Dictionary({{"tournament", next}, {"currentDate", now}}));
    return reply;
  }
  reply.Set("tournamentList",
            Value::List({Value::Dictionary({
                {"seqid", id_},
                {"name", "Last Line Cup"},
                {"detail", "Hold out in the endless missions."},
                {"rules",
                 "Play any of the four endless missions._Kills, time and points add up over all "
                 "your runs._The best five on each board win medals._Claim them here when the "
                 "tournament has ended."},
                {"citeria", "10,5"},
                {"reward", "50,30,20,10"},
                {"status", true},
                {"endDate", DateText(end_)},
                {"thumbPath", pictureAddress},
            })}));
  return reply;
}

Answer TournamentService::Register(const Call& call) {
  if (!running() || call.Number("tournamentId") != id_) return {404, "No such tournament"};
  // Registering again succeeds but keeps the existing name and totals. A new entrant starts with
  // zero in each count.
  if (!Find(call)) entrants_.push_back({call["userId"], call["username"]});
  return Done();
}

// Only confirms that the entrant exists; no contact details are stored.
Answer TournamentService::UpdateContact(const Call& call) {
  return Find(call) ? Done() : Unknown();
}

Answer TournamentService::Push(const Call& call) {
  Entrant* entrant = Find(call);
  if (!entrant) return Unknown();
  if (!running()) return {409, "The tournament has ended"};
  // The pushed values are running totals, so they replace the old ones: 40 kills followed by 55
  // leaves 55, not 95.
  entrant->kills = call.Number("ttlKills");
  entrant->headShots = call.Number("ttlHeadShots");
  entrant->seconds = call.Number("ttlTimePlayed");
  return Done();
}

Answer TournamentService::Results(const Call& call) {
  if (!Find(call)) return Value::Dictionary();
  const std::string board = call["sortBy"];
  // Sorting a copy leaves entrants_ in order of entry, which the stable sort uses to settle ties:
  // Halloran and Pike both have 3 kills, and Halloran stays ahead. Any unrecognised board is
  // ranked by points.
  std::vector<Entrant> ranked = entrants_;
  std::ranges::stable_sort(ranked, std::greater(), [&](const Entrant& entrant) -> double {
    if (board == "ttlKills") return entrant.kills;
    return board == "ttlTimePlayed" ? entrant.seconds : entrant.points();
  });

  Value stats = Value::List();
  Value own;
  int rank = 0;
  for (const Entrant& entrant : ranked) {
    const Value row = Value::Dictionary({{"user_name", entrant.name},
                                         {"rank", ++rank},
                                         {"total_kills", entrant.kills},
                                         {"total_time_played", entrant.seconds},
                                         {"points", entrant.points()}});
    if (rank <= call.Number("fetchSize")) stats.Append(row);
    if (entrant.id == call["userId"]) own = row;
  }
  // The caller's own row always comes last, even when it is already among the top rows, so a
  // fetchSize of 5 gives six rows here.
  stats.Append(own);
  return Value::Dictionary({{"stats", stats}});
}

}  // namespace localServices
