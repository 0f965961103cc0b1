// What goes over the wire, written down from the services' protocols and compared byte by byte
// with what a plain socket receives.
#include <regex>

#include "content/screens/startup/Managers.h"
#include "engine/core/Strings.h"
#include "engine/net/Encoding.h"
#include "engine/platform/Device.h"
#include "engine/storage/Json.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/Settings.h"
#include "foundation/GameState.h"
#include "foundation/statistics/GameStatisticsManager.h"
#include "online/Recorder.h"
#include "online/booking/TicketsApi.h"
#include "online/leaderboard/PushStatsWebService.h"
#include "online/tournament/TournamentServices.h"
#include "online/tournament/WSSE.h"
#include "support/EngineTest.h"

namespace game {
namespace {

// The fixture hands these to the settings, and the expectations further down repeat most of them
// as literals: the user name in the X-WSSE pattern, the client in X-RequestHeader, the token in
// the booking queries. The digest in the first test was worked out with this password. Changing a
// value here therefore means changing those strings too.
constexpr std::string_view kUser = "bexTuunWoRK!";
constexpr std::string_view kPassword = "mirB##t%k5Wq";
constexpr std::string_view kClient = "418530662718894";
constexpr std::string_view kToken = "qzx42";

// The headers are a list of pairs and not a map, so that their order and any repeats survive for
// the comparisons.
struct Sent {
  std::string line;  ///< "GET /path?query HTTP/1.1"
  std::vector<std::pair<std::string, std::string>> headers;
  std::string body;

  // The name must match in exact case, and the first of several equal names wins. A header that is
  // absent gives "(none)", which keeps it apart from one sent with an empty value.
  std::string Header(std::string_view name) const {
    for (const auto& [key, value] : headers) {
      if (key == name) return value;
    }
    return "(none)";
  }
};

// Needs a complete header block, since the blank line is looked up without a check. In "GET /
// HTTP/1.1\r\nA: b\r\n\r\nxy" the first break is at 14 and the blank line at 20, so the body
// starts at 24, and the single header is the four characters from 16.
Sent Split(const std::string& bytes) {
  Sent sent;
  const std::size_t head = bytes.find("\r\n\r\n");
  sent.body = bytes.substr(head + 4);
  std::size_t at = bytes.find("\r\n");
  sent.line = bytes.substr(0, at);
  // Here `at` stands on the break before the next header. The break that ends the last header is
  // also the first half of the blank line, so `at` then equals `head` and the loop ends before it
  // could read into the body.
  while (at < head) {
    const std::size_t next = bytes.find("\r\n", at + 2);
    const std::string line = bytes.substr(at + 2, next - at - 2);
    const std::size_t colon = line.find(": ");
    sent.headers.emplace_back(line.substr(0, colon), line.substr(colon + 2));
    at = next;
  }
  return sent;
}

// Points the three services at one local recorder, so that the requests under test arrive as raw
// bytes. The recorder is a member and so exists before the constructor's body asks for its
// address. The two booking bases have different path prefixes, which lets a test see which base a
// call used. The leaderboard takes its server and port as separate settings.
class WireTest : public EngineTest {
 protected:
  WireTest() {
    settings::Set("tournament.address", recorder.address());
    settings::Set("tournament.wsseUserName", kUser);
    settings::Set("tournament.wssePassword", kPassword);
    settings::Set("tournament.wsseClientId", kClient);
    settings::Set("booking.apiAddress", recorder.address() + "/api-side");
    settings::Set("booking.webAddress", recorder.address() + "/web-side");
    settings::Set("booking.authToken", kToken);
    settings::Set("booking.userId", "5501");
    settings::Set("booking.customerAddressId", "77");
    settings::Set("leaderboard.server", "http://127.0.0.1");
    settings::Set("leaderboard.port", std::to_string(recorder.port()));
  }

  // Hands Step to the wait, so that the game's frames go on while the condition is pending.
  bool Until(const std::function<bool()>& condition) {
    return Await([this] { Step(); }, condition);
  }

  /// The one request that `send` makes.
  Sent Capture(const std::function<void()>& send) {
    // Requests from earlier captures stay in the recorder, so the wait is for the count to grow
    // and not for it to be non-zero.
    const std::size_t before = recorder.requests().size();
    send();
    EXPECT_TRUE(Until([&] { return recorder.requests().size() > before; }));
    // The request is recorded before its reply can have been handled. A further tenth of a second
    // of frames gives the reply time to arrive before the caller goes on.
    StepFor(0.1f);
    return Split(recorder.requests().back());
  }

  // The tests paste this id unescaped into the lines they expect. The pattern admits just the
  // characters that percent-encoding leaves alone.
  static std::string Uuid() {
    std::string uuid = device::UniqueId();
    // Then it stands in a query as it is.
    EXPECT_TRUE(std::regex_match(uuid, std::regex("[A-Za-z0-9._~-]+"))) << uuid;
    return uuid;
  }

  Recorder recorder;
};

TEST(WSSE, TheDigestIsTheServicesOwnAndTheFieldsHaveTheirForms) {
  // Worked out apart from the game: SHA-1 of the padded block of nonce and time, then nonce,
  // time and password, in lower-case Base64.
  EXPECT_EQ(WSSE::BuildPassDigest("MDv6QOw7SLgoDNSkAEMb", "2024-03-05T07:08:09Z", kPassword),
            "voumjnetu+8epe6duf1gm69j0ac=");
  // The time is ten seconds later and the rest is the same, so a digest that left the time out
  // would fail here.
  EXPECT_NE(WSSE::BuildPassDigest("MDv6QOw7SLgoDNSkAEMb", "2024-03-05T07:08:19Z", kPassword),
            "voumjnetu+8epe6duf1gm69j0ac=");

  EXPECT_TRUE(
      std::regex_match(WSSE::MakeCreated(), std::regex(R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\dZ)")));
  // The nonce is a clock time followed by a six-digit number, 15 characters in all. Base64 turns
  // each 3 bytes into 4 characters, so that makes 20 with no padding. If decoding fails, the empty
  // fallback does not match the pattern.
  const std::string nonce = WSSE::MakeNonceForPasswordDigest();
  EXPECT_EQ(nonce.size(), 20u);
  EXPECT_TRUE(std::regex_match(engine::encoding::FromBase64(nonce).value_or(""),
                               std::regex(R"(\d\d:\d\d:\d\dZ000001)")));
}

// Compares the whole request line of each call, so a change in the order of the query keys fails
// as surely as a wrong value. Afterwards it checks the headers of three of the requests, and last
// that the console kept the private values out.
TEST_F(WireTest, EveryTournamentRequestHasItsPathKeysAndHeadersInOrder) {
  const std::string uuid = Uuid();
  TournamentServices& services = TournamentServices::Instance();
  const std::string prefix = "GET /krvntws/ws/";
  const std::string tail = " HTTP/1.1";

  const Sent list = Capture([&] { services.GetTournaments(); });
  EXPECT_EQ(list.line, prefix + "getEndlessModeTournaments" + tail);

  // The empty e-mail keeps its key with nothing after the equals sign. The name holds characters
  // that would otherwise split the query: & becomes %26, the space %20, = %3D, ? %3F and # %23,
  // while é is two UTF-8 bytes and so becomes %C3%A9. The tournament stands before the user in the
  // query, although it is the last argument.
  const Sent join = Capture([&] { services.ResgisterUser("", "Ace" + uuid, "A&b =?#é", "12"); });
  EXPECT_EQ(join.line, prefix + "regUser?uuid=" + uuid + "&emailId=&tournamentId=12&userId=Ace" +
                           uuid + "&username=A%26b%20%3D%3F%23%C3%A9" + tail);

  // A bare plus is commonly read as a space in a query, so it has to arrive as %2B.
  const Sent contact =
      Capture([&] { services.UpdateUser("u1", "12", "0300 123", "ace+1@mail.com"); });
  EXPECT_EQ(contact.line, prefix + "updateUserInfo?uuid=" + uuid +
                              "&tournamentId=12&mno=0300%20123&emailId=ace%2B1%40mail.com"
                              "&userId=u1" +
                              tail);

  // Both score calls must put the same line on the wire, so one expected string serves for the
  // two.
  const std::string ranking =
      prefix + "getResults?uuid=" + uuid + "&tournamentId=12&userId=u1&fetchSize=10&sortBy=points";
  EXPECT_EQ(Capture([&] { services.GetScores("u1", "12", 10, "points"); }).line, ranking + tail);
  EXPECT_EQ(Capture([&] { services.GetScoresDummy("u1", "12", 10, "points"); }).line,
            ranking + tail);

  // The seven totals are the numbers 1 to 7, so two that changed places would show in the line.
  const Sent push = Capture(
      [&] { services.PushScores("e@x.io", "u1", "Ace", "12", "1", "2", "3", "4", "5", "6", "7"); });
  EXPECT_EQ(push.line, prefix + "pushStats?uuid=" + uuid +
                           "&emailId=e%40x.io&tournamentId=12&ttlKills=1&ttlHeadShots=2"
                           "&ttlShotsFired=3&ttlHitEnemy=4&longestShortDist=5&ttlTimePlayed=6"
                           "&levelNo=7&userId=u1&username=Ace" +
                           tail);

  // The headers, in their order, among whatever the transport adds.
  const std::vector<std::pair<std::string, std::string>> expected = {
      {"Accept", "text/html,application/xhtml+xml,application/xml;q=0.9,*/*;q=0.8"},
      {"Accept-Language", "zh-cn,zh;q=0.8,en-us;q=0.5,en;q=0.3"},
      {"Accept-Encoding", "gzip, deflate"},
      {"X-WSSE", ""},
      {"Authorization", "WSSE realm=\"Korvanth\",profile=\"UsernameToken\""},
      {"X-RequestHeader", "request clientID=\"418530662718894\""},
      {"x-hw-portal-type", "1"},
      {"x-hw-user-id", "\"" + uuid + "\""},
      {"x-hw-user-type", "0"},
      {"contenttype", "text/html;charset=UTF-8"}};
  // Fragments such as "0300" and "mail.com" are the same before and after percent-encoding, so
  // they catch a leak in either form. The address of the score push is listed in its encoded form.
  std::vector<std::string> secrets = {
      uuid, "mail.com", "0300", "e%40x.io", std::string(kPassword), std::string(kUser)};
  for (const Sent& sent : {list, join, push}) {
    // Keeps the headers whose names are expected, in the order they arrived, and drops what the
    // transport added. A header sent twice is kept twice and so fails the size check.
    std::vector<std::pair<std::string, std::string>> ours;
    for (const auto& header : sent.headers) {
      const auto named = [&](const auto& wanted) { return wanted.first == header.first; };
      if (std::ranges::any_of(expected, named)) ours.push_back(header);
      // The header these requests carry is spelled "contenttype", without a hyphen. The standard
      // one must not appear beside it.
      EXPECT_NE(header.first, "Content-Type");
    }
    // Stops the test on a mismatch, because the loop and the token check below index into both
    // lists.
    ASSERT_EQ(ours.size(), expected.size());
    for (std::size_t i = 0; i < ours.size(); ++i) {
      EXPECT_EQ(ours[i].first, expected[i].first);
      // Entry 3 is X-WSSE. Its value depends on the moment of sending, so it is matched by its
      // form below.
      if (i != 3) {
        EXPECT_EQ(ours[i].second, expected[i].second);
      }
    }
    std::smatch token;
    const std::string wsse = ours[3].second;
    // The raw strings need the "re" delimiter because the pattern itself contains a parenthesis
    // followed by a quote. A SHA-1 digest is 20 bytes, which Base64 writes as 27 characters and
    // one equals sign. The groups are used afterwards, so a failed match must end the test.
    ASSERT_TRUE(std::regex_match(
        wsse, token,
        std::regex(
            R"re(UsernameToken Username="bexTuunWoRK!",PasswordDigest="([a-z0-9+/]{27}=)",)re"
            R"re(Nonce="([A-Za-z0-9+/]{20})",Created="(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\dZ)")re")))
        << wsse;
    // Recomputes the digest from the nonce and time that were sent with it, which proves that the
    // three belong together.
    EXPECT_EQ(token[1].str(), WSSE::BuildPassDigest(token[2].str(), token[3].str(), kPassword));
    // A digest is known only once its request has been made, so it joins the list here, before the
    // console is searched.
    secrets.push_back(token[1].str());
    EXPECT_TRUE(sent.body.empty());
  }

  // Who the player is, and the secrets, stay out of the console.
  EXPECT_TRUE(Logged("UpdateUserForTournament URL"));
  // Finding these lines shows that the requests were logged at all. With a silent console the
  // absence checks below would prove nothing.
  EXPECT_TRUE(Logged("PUSH URL: "));
  EXPECT_TRUE(Logged("GETSCORESDummy URL"));
  for (const std::string& secret : secrets) {
    EXPECT_FALSE(Logged(secret)) << secret;
  }
}

// Checks which of the two bases each booking call uses, along with its path, keys and encoding.
// The last call only builds an address, so its result is compared directly and no request is
// awaited.
TEST_F(WireTest, EveryBookingRequestAndThePaymentAddressHaveTheirBasesAndKeysInOrder) {
  TicketsApi& api = TicketsApi::Api();
  // Several values hold a space, an ampersand, a plus, a comma or a colon, so that the encoding is
  // tested in the query and in the form body alike.
  const TicketsApi::Order order{.cinemaId = "3",
                                .cityId = "9",
                                .showId = "S 1&2",
                                .showDate = "Fri 5 Mar",
                                .showTime = "18:00",
                                .movieName = "Iron + Steel",
                                .seats = "A-1,A-2",
                                .noOfSeats = "2",
                                .amount = "1000",
                                .orderId = "H77"};
  const std::string tail = " HTTP/1.1";
  // The handshake carries no token, unlike the city, movie and seat queries that follow.
  EXPECT_EQ(Capture([&] { api.Handshake(); }).line, "GET /api-side/api/movies/handshake" + tail);
  EXPECT_EQ(Capture([&] { api.GetCity(); }).line,
            "GET /api-side/api/movies/citiesbymovies?authenticationToken=qzx42&movieId=492" + tail);
  EXPECT_EQ(
      Capture([&] { api.GetMovies("4"); }).line,
      "GET /api-side/api/movies/showsbymovies?authenticationToken=qzx42&movieId=492&cityId=4" +
          tail);
  EXPECT_EQ(Capture([&] { api.GetSeats("3", "S 1&2"); }).line,
            "GET /api-side/api/movies/availableseats?authenticationToken=qzx42&showId=S%201%262"
            "&cinemaId=3" +
                tail);
  // This path has no "api" part after the base, unlike its neighbours.
  EXPECT_EQ(Capture([&] { api.GetHoldSeats(order); }).line,
            "GET /api-side/movies/hold-seats?cinemaId=3&showId=S%201%262&completeseatno=A-1%2CA-2"
            "&authenticationToken=qzx42" +
                tail);
  // This call goes to the web base and identifies itself by the user's id, with no authentication
  // token.
  EXPECT_EQ(Capture([&] { api.GetEnterHoldSeats(order); }).line,
            "GET /web-side/api/movies/enter-holded-seat-record?cinemaId=3&showId=S%201%262"
            "&noOfSeats=2&orderId=H77&showDate=Fri%205%20Mar&showTime=18%3A00&seats=A-1%2CA-2"
            "&userId=5501" +
                tail);

  // The form repeats the order's id under two keys, orderRefNum and orderId, and sends the show's
  // id as showUniqueId. Its values are percent-encoded like those of a query, so a space becomes
  // %20 and not a plus.
  const Sent placed = Capture([&] { api.PostPlaceInitialOrder(order); });
  EXPECT_EQ(placed.line, "POST /web-side/api/movies/place-initial-order" + tail);
  EXPECT_EQ(placed.Header("Content-Type"), "application/x-www-form-urlencoded");
  EXPECT_EQ(placed.body,
            "amount=1000&orderRefNum=H77&cityId=9&orderId=H77&cinemaId=3&numberOfSeats=2"
            "&seats=A-1%2CA-2&movieName=Iron%20%2B%20Steel&showTime=18%3A00&showDate=Fri%205%20Mar"
            "&showUniqueId=S%201%262&fullName=Guest&customerAddressId=77&userId=5501");

  EXPECT_EQ(TicketsApi::PaymentAddress(order, "4410", "MWALLET", "a+b@c.d", "0300 1"),
            recorder.address() +
                "/web-side/paymentKorvanth.html?amount=1000&orderId=H77_3&internalId=4410"
                "&mode=MWALLET&email=a%2Bb%40c.d&phone=0300%201");
}

// Fills the statistics with consecutive numbers, lets the component send them and reads the JSON
// back. The managers must be instantiated first, because the statistics are reached through their
// static instance.
TEST_F(WireTest, TheLeaderboardPushCarriesTheModesTotalsInPureAscii) {
  Open([] { Instantiate(ManagersPrefab()); });
  prefs::SetString("userNameGooglePlay", "Zoë");
  prefs::SetInt("InputNameUser", 1);
  GameState::GetInstance().currentGameMode = "Legendary";
  GameStatisticsManager& stats = *GameStatisticsManager::instance;
  // A decoy: the push must report 21, the total of the Legendary mode, and not this one.
  stats.totalKills = 1;
  stats.totalKillsLegendary = 21;
  stats.totalheadKillsLegendary = 22;
  stats.totalShotsFiredLegendary = 23;
  stats.totalShotsHitEnemyLegendary = 24;
  // The fractions here and in the time played show that the push truncates: 25.9 must arrive as 25
  // and 27.9 as 27. Rounding would give 26 and 28.
  stats.totalKillPointsLegendary = 25.9f;
  stats.longestShotDistanceLegendary = 26;
  stats.totalTimePlayedLegendary = 27.9f;
  stats.totalMedals = 28;

  // Adding the component is enough to make it send; no method is called.
  const Sent push = Capture([] { scene::Create("PushScores").Add<PushStatsWebService>(); });
  EXPECT_EQ(push.line, "POST /LeaderBoard/addLeaderBoard HTTP/1.1");
  EXPECT_EQ(push.Header("Content-Type"), "application/json");
  // A byte of a multi-byte UTF-8 character fails this test whether char is signed, and the byte
  // negative, or unsigned, and the byte above 127.
  EXPECT_TRUE(std::ranges::all_of(push.body, [](char c) { return c > 0 && c < 127; })) << push.body;
  // ë is U+00EB and must travel as that escape. The closing quote in the search string shows that
  // the name ends there.
  EXPECT_NE(push.body.find(R"(*Zo\u00eb")"), std::string::npos) << push.body;
  const Value sent = json::Parse(push.body).value_or(Value());
  const std::string uuid = device::UniqueId();
  EXPECT_EQ(sent["userName"].Text(), uuid + "*Zoë");
  EXPECT_EQ(sent["gameMode"].Text(), "Legendary");
  // The keys are listed in the order in which the fields were filled, so the expected value just
  // counts up from 21 to 28.
  int expected = 21;
  for (const char* key :
       {"totalKills", "totalHeadKills", "totalShotsFired", "totalShotsHitEnemy", "totalKillPoints",
        "longestShotDistance", "totalTimePlayed", "totalMedals"}) {
    EXPECT_TRUE(sent[key].IsInteger()) << key;
    EXPECT_EQ(sent[key].AsInt(), expected++) << key;
  }
  EXPECT_TRUE(sent["starsEarned"].IsInteger());
  // The user name, the mode, the eight totals and the stars make eleven, so an extra field would
  // fail.
  EXPECT_EQ(sent.members().size(), 11u);
  // The device's id is all that tells one player from another.
  EXPECT_TRUE(Logged("JSON = "));
  EXPECT_FALSE(Logged(uuid));
  // The object removes itself once the push is over.
  EXPECT_TRUE(Until([] { return !scene::Find("PushScores"); }));
}

// The reply's body claims success while its status is 500. The status must decide, so the failure
// event is raised once and the completion event stays silent.
TEST_F(WireTest, AFailedBookingStepIsLoggedWithoutItsAddressOrToken) {
  recorder.Answer(Recorder::Reply(500, R"({"data":{"STATUS":"SUCCESS"}})"));
  std::vector<std::string> failures;
  TicketsApi::getHoldSeatsFailed.Add([&](const std::string& error) { failures.push_back(error); });
  bool completed = false;
  TicketsApi::getHoldSeatsComplete.Add([&](const std::string&) { completed = true; });
  // The fields left out of the order keep their defaults, as the request's content does not matter
  // here.
  Capture([] { TicketsApi::Api().GetHoldSeats({.seats = "A-1"}); });
  ASSERT_TRUE(Until([&] { return !failures.empty(); }));
  ASSERT_EQ(failures.size(), 1u);
  EXPECT_FALSE(completed);
  // The error text follows the label without a space, exactly as the console has it.
  EXPECT_TRUE(Logged("GetHoldSeatsForTickets Error" + failures[0]));
  EXPECT_FALSE(Logged(kToken));
  // The recorder listens on this host, so finding it would mean that the address had been logged.
  EXPECT_FALSE(Logged("127.0.0.1"));
}

// The first server answers with a redirect to a second recorder, which has its own port and so
// counts as another server. The request must follow it and still complete, but without the headers
// that identify the game.
TEST_F(WireTest, ATournamentRequestSentToAnotherServerCarriesNoneOfItsCredentials) {
  Recorder elsewhere(Recorder::Reply(200, R"({"tournamentList":[]})"));
  recorder.Answer(
      fmt::format("HTTP/1.1 302 Found\r\nLocation: {}/taken\r\nContent-Length: 0\r\n"
                  "Connection: close\r\n\r\n",
                  elsewhere.address()));
  bool answered = false;
  TournamentServices::getTournamentsComplete.Add([&](const std::string&) { answered = true; });
  Capture([] { TournamentServices::Instance().GetTournaments(); });
  ASSERT_TRUE(Until([&] { return answered; }));
  ASSERT_EQ(elsewhere.requests().size(), 1u);
  const Sent taken = Split(elsewhere.requests()[0]);
  EXPECT_EQ(taken.line, "GET /taken HTTP/1.1");
  for (const char* header : {"X-WSSE", "Authorization", "X-RequestHeader", "x-hw-user-id"}) {
    EXPECT_EQ(taken.Header(header), "(none)") << header;
  }
  // Searches the whole request, so a credential moved into the query or under another header name
  // is caught as well.
  EXPECT_FALSE(strings::Contains(elsewhere.requests()[0], kUser));
  EXPECT_FALSE(strings::Contains(elsewhere.requests()[0], kClient));
}

// The first reply is far longer than the console may quote and ends in control characters. The
// second is short and binary, to show how single bytes are escaped.
TEST_F(WireTest, TheConsoleQuotesOnlyTheStartOfAReplyEscaped) {
  std::string deep(900000, '[');
  deep += "\x01\x02 binary end";
  recorder.Answer(Recorder::Reply(200, deep));
  bool answered = false;
  TournamentServices::getTournamentsComplete.Add([&](const std::string&) { answered = true; });
  Capture([] { TournamentServices::Instance().GetTournaments(); });
  ASSERT_TRUE(Until([&] { return answered; }));
  // Exactly as many brackets as may be quoted. The logged line must hold these and then the full
  // size, 900013 bytes. One bracket more in a row would mean that the limit was passed.
  const std::string start(http::kQuotedReply, '[');
  EXPECT_TRUE(Logged("GetAllTournaments RESPONCE = " + start + "... (" +
                     std::to_string(deep.size()) + " bytes)"));
  EXPECT_FALSE(Logged(start + "["));
  EXPECT_FALSE(Logged("binary end"));

  recorder.Answer(Recorder::Reply(200, "\x89PNG\r\n\x1a\n\\"));
  // The handler added above is still attached and sets the flag again for the second reply.
  answered = false;
  Capture([] { TournamentServices::Instance().GetTournaments(); });
  ASSERT_TRUE(Until([&] { return answered; }));
  // The carriage return and the other unprintable bytes appear as two-digit hex, the newline as
  // \n, and the backslash is doubled.
  EXPECT_TRUE(Logged(R"(GetAllTournaments RESPONCE = \x89PNG\x0d\n\x1a\n\\)"));
}

}  // namespace
}  // namespace game
