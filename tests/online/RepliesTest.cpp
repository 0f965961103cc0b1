// Replies of the tournament and booking services, good and otherwise.
#include <gtest/gtest.h>

#include "online/booking/BookingReplies.h"
#include "online/tournament/TournamentReplies.h"

namespace game {
namespace {

using Status = BookingInterface::SeatData::Status;

// Builds a list of one tournament and puts the given members, without braces of their own, at its
// end. A member that is already there, such as seqid, then appears twice, the given one last.
std::string ListReply(std::string_view tournamentMembers) {
  return fmt::format(R"({{"currentDate":"2024-03-05 10:00:00.0","tournamentList":[{{)"
                     R"("seqid":12,"name":"Spring","detail":"","rules":"Kill fast_Stay alive",)"
                     R"("status":true,"endDate":"2024-03-07 13:04:05","thumbPath":"",{}}}]}})",
                     tournamentMembers);
}

TEST(TournamentReplies, AGoodListIsReadWithItsCriteriaRulesAndCountdown) {
  // "5,3,20" gives 3 winners and 20 rows. With two figures, as in "10,3" below, the first one is
  // the number of rows.
  const auto list = TournamentList::Parse(ListReply(R"("citeria":"5,3,20","reward":"Gold=750")"));
  ASSERT_TRUE(list && list->current);
  EXPECT_EQ(list->current->id, "12");
  EXPECT_EQ(list->current->rules, "Kill fast\nStay alive");
  EXPECT_EQ(list->current->rowsShown, 20);
  EXPECT_EQ(list->current->winners, 3);
  // From 10:00:00 on the 5th to 13:04:05 on the 7th is 2 days, 3 hours, 4 minutes and 5 seconds.
  // The ".0" after the current time does no harm.
  EXPECT_EQ(list->current->untilEnd.Text(), "02:03:04:05");
  EXPECT_EQ(
      TournamentList::Parse(ListReply(R"("citeria":"10,3","reward":"1")"))->current->rowsShown, 10);
  // An empty list is a good reply that has no current tournament, which differs from a failed
  // parse. The number 1 counts as true for the flag.
  const auto none = TournamentList::Parse(R"({"tournamentList":[],"crossPromotionEnabled":1})");
  ASSERT_TRUE(none);
  EXPECT_FALSE(none->current);
  EXPECT_TRUE(none->crossPromotionEnabled);
}

TEST(TournamentReplies, AListThatDoesNotFitGivesNothing) {
  // One bad member spoils the whole reply. The criteria need at least two figures and must be a
  // string, and the second seqid, "twelve", is not outweighed by the good 12 before it.
  for (const std::string& reply : {
           std::string(""),
           std::string("<html>busy</html>"),
           std::string(R"({"tournamentList":[{"seqid":1)"),  // cut off
           std::string(R"({"tournamentList":{}})"),
           ListReply(R"("citeria":"ten,3","reward":"5")"),
           ListReply(R"("citeria":"10","reward":"5")"),
           ListReply(R"("citeria":"10,3","reward":"500,x,1")"),
           ListReply(R"("citeria":10,"reward":"5")"),
           ListReply(R"("citeria":"10,3","reward":"5","seqid":"twelve")"),
           std::string(
               R"({"currentDate":"2024-03-05","tournamentList":[{"seqid":1,"name":"","rules":"",)"
               R"("status":true,"endDate":"2024-03-07 13:04:05","citeria":"1,1","reward":"1"}]})"),
       }) {
    EXPECT_FALSE(TournamentList::Parse(reply)) << reply;
  }
}

TEST(TournamentReplies, PrizesComeFromOneFigureALabelOrAListThatReplacesTheLastOne) {
  struct Case {
    std::string_view text;
    std::vector<int> byRank;  // ranks 1, 2, 5
  };
  // A single figure holds for every rank asked here, with or without a label, and a label alone is
  // worth 0. In a list each rank has its own figure and the last one serves the ranks beyond it,
  // so rank 5 gets 250.
  for (const Case& c : std::initializer_list<Case>{{"500", {500, 500, 500}},
                                                   {"Gold=750", {750, 750, 750}},
                                                   {"Gold", {0, 0, 0}},
                                                   {"1000,500,250", {1000, 500, 250}}}) {
    const Prizes prizes = Prizes::Parse(c.text).value();
    EXPECT_EQ((std::vector{prizes.For(1), prizes.For(2), prizes.For(5)}), c.byRank) << c.text;
  }
  // A single figure after a list leaves no list behind.
  EXPECT_TRUE(Prizes::Parse("500")->byRank.empty());
  // An empty figure between two commas rejects the list instead of counting as 0.
  EXPECT_FALSE(Prizes::Parse("1000,,250"));
}

TEST(TournamentReplies, ARankingEndsWithTheOwnEntryAndShowsEachBoardsValue) {
  const std::string reply =
      R"({"stats":[{"user_name":"Ace","rank":1,"total_kills":40.0,"total_time_played":3725,)"
      R"("points":1234.56},{"user_name":"Me","rank":7,"total_kills":3,"total_time_played":5,)"
      R"("points":12}]})";
  const auto kills = Ranking::Parse(reply, kKillsBoard);
  ASSERT_TRUE(kills && kills->hasBoard && kills->own);
  // Of the two entries the last becomes the own one and is not repeated among the rows, which
  // leaves one.
  ASSERT_EQ(kills->rows.size(), 1u);
  EXPECT_EQ(kills->rows[0].points, "40");
  EXPECT_EQ(kills->own->rank, 7);
  // 3725 seconds are 1 hour, 2 minutes and 5 seconds. The points below are cut and not rounded:
  // 1234.56 shows as "1234".
  EXPECT_EQ(Ranking::Parse(reply, kTimeBoard)->rows[0].points, "01:02:05");
  EXPECT_EQ(Ranking::Parse(reply, kPointsBoard)->rows[0].points, "1234");

  // A reply without stats parses but has no board, and empty stats parse but have no own entry.
  // Neither is the failure that the malformed replies below give.
  EXPECT_FALSE(Ranking::Parse(R"({"status":"none"})", kKillsBoard)->hasBoard);
  EXPECT_FALSE(Ranking::Parse(R"({"stats":[]})", kKillsBoard)->own);
  for (const char* bad : {"", "[]", R"({"stats":{}})", R"({"stats":[{"user_name":"A"}]})",
                          R"({"stats":[{"user_name":"A","rank":1.5,"total_kills":1}]})",
                          R"({"stats":[{"user_name":"A","rank":1,"total_kills":1})"}) {
    EXPECT_FALSE(Ranking::Parse(bad, kKillsBoard)) << bad;
  }
  EXPECT_FALSE(Ranking::Parse(R"({"stats":[{"user_name":"A","rank":1,"total_time_played":"x"}]})",
                              kTimeBoard));
}

// Both arguments go in as raw JSON, so a test can pass a value of the wrong type. The default
// seats offer B-1 and B-3, the latter twice, and leave out B-2.
std::string SeatsReply(std::string_view plan, std::string_view seats = R"([
    {"rowname":"B","seatno":"1","completeseatno":"9-B-1","seatprice":"500","moviename":"M"},
    {"rowname":"B","seatno":"3","completeseatno":"9-B-3","seatprice":"450","moviename":"M"},
    {"rowname":"B","seatno":"3","completeseatno":"dup","seatprice":"1","moviename":"M"}])") {
  return fmt::format(R"({{"availableSeats":{},"seatPlan":{},"allSeats":[]}})", seats, plan);
}

// Reduces a row to its statuses, so that a test can compare the whole row at once.
std::vector<Status> Statuses(const std::vector<BookingInterface::SeatData>& row) {
  std::vector<Status> statuses;
  statuses.reserve(row.size());
  for (const auto& cell : row) statuses.push_back(cell.inGameSeatStatus);
  return statuses;
}

TEST(BookingReplies, ThePlanBecomesRowsOfSeatsAndGapsAsWideAsTheLongest) {
  // Each bracket is one cell and each underscore one gap, while the letters between them take no
  // room: three seats and four gaps make the width of 7.
  const auto grid = SeatGrid::Parse(SeatsReply(R"(["[B_1]a[B_2]__a__a[B_3]", "[C_1]", "[D7]"])"));
  ASSERT_TRUE(grid);
  ASSERT_EQ(grid->rows.size(), 3u);
  EXPECT_EQ(grid->width(), 7);
  constexpr Status A = Status::Available, U = Status::Unavailable, G = Status::Gap;
  EXPECT_EQ(Statuses(grid->rows[0]), (std::vector{A, U, G, G, G, G, A}));
  EXPECT_EQ(grid->rows[0][6].completeseatno, "9-B-3");  // the first of two entries
  // B-2 is in the plan but not among the available seats, so it gets a made-up number with
  // asterisks in front of its row and seat.
  EXPECT_EQ(grid->rows[0][1].completeseatno, "*-*-*-B-2");
  // A short row is padded with gaps; a seat without a number is unavailable and has none.
  EXPECT_EQ(Statuses(grid->rows[1]), (std::vector{U, G, G, G, G, G, G}));
  EXPECT_EQ(grid->rows[2][0].inGameSeatStatus, Status::Unavailable);
  EXPECT_EQ(grid->rows[2][0].seatno, "");
  EXPECT_EQ(grid->GetValidRowName(1), "C");
}

TEST(BookingReplies, MissingMembersMeanNoSeatsAndWrongTypesAFailure) {
  EXPECT_EQ(SeatGrid::Parse(SeatsReply("[]"))->width(), 0);
  // Without allSeats, or with null for it, the plan is not turned into cells although it names a
  // seat.
  EXPECT_EQ(SeatGrid::Parse(R"({"availableSeats":[],"seatPlan":["[A_1]"]})")->width(), 0);
  EXPECT_EQ(
      SeatGrid::Parse(R"({"availableSeats":[],"seatPlan":["[A_1]"],"allSeats":null})")->width(), 0);
  // Text that is not JSON gives an empty grid here, whereas the tournament parsers above report a
  // failure.
  EXPECT_EQ(SeatGrid::Parse("not json")->width(), 0);
  EXPECT_FALSE(SeatGrid::Parse(SeatsReply(R"("[A_1]")")));
  EXPECT_FALSE(
      SeatGrid::Parse(SeatsReply(R"(["[B_1]"])", R"([{"rowname":"B","seatprice":"5x"}])")));
  // One seat and 5000 gaps would make a row of 5001 cells, and a plan that wide is refused.
  EXPECT_FALSE(SeatGrid::Parse(SeatsReply(R"(["[B_1])" + std::string(5000, '_') + R"("])")));

  // Shows must come as an array with a numeric cinema_id; an empty array is a success with nothing
  // in it.
  EXPECT_FALSE(ParseShows(R"({"id":1})"));
  EXPECT_FALSE(ParseShows(R"([{"id":1,"movie_id":2,"cinema_id":"3","showtimes":[]}])"));
  EXPECT_TRUE(ParseShows("[]"));
}

}  // namespace
}  // namespace game
