// The two screens of the local games-services profile.
#include "content/screens/online/OnlineScreens.h"
#include "engine/core/Application.h"
#include "engine/input/Input.h"
#include "engine/services/LocalGamesServices.h"
#include "online/BoardText.h"
#include "online/platform/GooglePlayServicesManager.h"

namespace game {
namespace {

using namespace kit;
using Glue = GooglePlayServicesManager;

constexpr int kProfileOrder = 750;

// Turns a stored whole number into the text for its board. Time is divided by 1000 to get seconds,
// so 125000 is formatted as 125 seconds. Accuracy is kept in hundredths of a percent, and the
// division drops the rest: 8790 reads "87%". Other scores are printed as they are.
std::string ScoreText(Glue::Leaderboard board, std::int64_t score) {
  if (board == Glue::l1_timePlayed) return SecondsToTimeFormat(static_cast<int>(score / 1000));
  if (board == Glue::l2_accuracy) return fmt::format("{}%", score / 100);
  return std::to_string(score);
}

/// Like a platform's own screens, these hold the game while they are up.
class ProfileScreens final : public Component {
 private:
  void Awake() override {
    LocalGamesServices::Get().onShowLeaderboards.Add(*this, &ProfileScreens::ShowLeaderboards);
    LocalGamesServices::Get().onShowAchievements.Add(*this, &ProfileScreens::ShowAchievements);
    // This runs on each tick, whether or not a screen is open, so Close has to accept a call with
    // nothing to close.
    app::Ticked().Add(*this, [this](float) {
      if (input::KeyUp(Key::Escape)) Close();
    });
  }

  Object& Open(Term title) {
    Object& screen = AddScreen("Profile", kProfileOrder);
    screen.SetParent(&object());
    // The game is held a few lines below, and the dialog must still take the click on OK that ends
    // the hold.
    screen.Require<Canvas>().worksWhileHeld = true;
    const Dialog dialog = AddDialog(screen, "Dialog", title, {640, 600});
    AddPrimaryButton(dialog.buttons, "OK", Sized(240, 68), "OK")
        .onClick.Add(*this, &ProfileScreens::Close);
    screen_ = screen;
    // Paired with the Release that Close posts. A screen destroyed in some other way would leave
    // the game held.
    app::Hold();
    return AddColumn(dialog.body, "Rows", Fill(), 6);
  }

  void Close() {
    // With no screen open there is no hold to give back, so nothing may be released.
    if (!screen_) return;
    // The handle is emptied as the screen is destroyed, so a second call, from Escape and OK
    // together, returns early and does not release twice.
    std::exchange(screen_, nullptr)->Destroy();
    // A frame later, so that the key that closed it does not reach the menu.
    app::Post([] { app::Post(app::Release); });
  }

  // The label starts at 72 to clear the icon that callers add at 18, which is 36 wide and ends at
  // 54.
  static Object& AddLine(Object& list, Term term, std::string_view figure) {
    Object& row = AddCard(list, term, TopStrip(58));
    AddLabel(row, Fill().Inset(72, 0, 170, 0), term, kBody.Left());
    AddText(row, "Figure", RightStrip(150, 20), figure, kNumber.Sized(26).Right());
    return row;
  }

  void ShowLeaderboards() {
    constexpr std::pair<Glue::Leaderboard, Term> kBoards[] = {
        {Glue::l5_totalKills, "Total Kills"},
        {Glue::l4_headshots, "Head Shots"},
        {Glue::l3_longestShot, "Longest Shot"},
        {Glue::l2_accuracy, "Accuracy"},
        {Glue::l1_timePlayed, "Time Played"}};
    const BuildScope scope;
    Object& list = Open("Personal bests");
    for (const auto& [board, term] : kBoards) {
      // The enum value picks the id, while the table's order only sets the order of the lines.
      const auto score = LocalGamesServices::Get().BestScore(Glue::instance->leaderboardIDs[board]);
      AddIcon(AddLine(list, term, ScoreText(board, score)), "Icon", Left({18, 0}, {36, 36}),
              "emoji_events", kAmber);
    }
  }

  void ShowAchievements() {
    constexpr std::string_view kCounts[] = {"50", "100", "200"};
    const BuildScope scope;
    Object& list = Open("Achievements");
    for (int i = 0; i < std::ssize(Glue::instance->achievementIDs); ++i) {
      const bool won =
          LocalGamesServices::Get().Progress(Glue::instance->achievementIDs[i]) >= 100.0;
      Object& row = AddLine(list, i < Glue::a3_headshots_50 ? "Total kills" : "Headshot kills",
                            kCounts[i % 3]);
      AddIcon(row, "Icon", Left({18, 0}, {36, 36}), won ? "check_circle" : "lock",
              won ? kGood : kMuted);
    }
  }

  // Set while a dialog is up; Close tests it before it gives back the hold.
  Handle<Object> screen_;
};

}  // namespace

void AddGamesServices(Object& managers) {
  managers.Add<Glue>();
  managers.Add<ProfileScreens>();
}

}  // namespace game
