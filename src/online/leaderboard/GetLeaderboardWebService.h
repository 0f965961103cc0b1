#pragma once

#include <array>

#include "engine/storage/Value.h"
#include "online/BoardList.h"

namespace engine {
class Text;
}

namespace game {

class LeaderBoardEntry;

/// The leaderboard screen, of the menu or of a mission's result: the best hundred of one mode and
/// one statistic, and the player's own row.
class GetLeaderboardWebService final : public Component {
 public:
  /// A statistic's key in requests and replies, and the term of its title.
  struct Tab {
    std::string_view flag;
    std::string_view title;
  };
  static constexpr std::array<Tab, 6> kTabs = {{{"points", "High Score"},
                                                {"totalTimePlayed", "Time Played"},
                                                {"accuracy", "Accuracy"},
                                                {"longestShotDistance", "Longest Shot"},
                                                {"totalHeadKills", "Headshots"},
                                                {"totalKills", "Total Kills"}}};

  static inline Handle<GetLeaderboardWebService> instance;

  BoardList list;
  Handle<LeaderBoardEntry> userEntry;
  Handle<Object> HeroicSelected;
  Handle<Object> Heroic;
  Handle<Object> LegendarySelected;
  Handle<Object> Legendary;
  Handle<Object> loadingScreen;
  /// Shown in place of the board when the server could not be asked or its reply not read.
  Handle<Object> errorScreen;
  Handle<Object> fBGamePlayPanel;
  std::array<Handle<Object>, kTabs.size()> tabButtonHighlight;
  Handle<Text> title;

  void HeroicClicked() { ChooseMode(true); }
  void LegendaryClicked() { ChooseMode(false); }
  void SwitchList(int tabValue);
  void FetchScores();
  void ShowFBGamePlayPanel() { fBGamePlayPanel->SetActive(true); }
  void HideFBGamePlayPanel() { fBGamePlayPanel->SetActive(false); }

 private:
  void Awake() override;

  void ChooseMode(bool heroic);
  void ShowTab();
  Routine GetScores();
  /// False when the reply is not a board.
  bool ReadReply(const Value& data);
  void ShowError();
  std::string OwnName(const std::string& sent);
  bool Readable(const Value& entry) const;
  std::string FormatValue(const Value& entry) const;
  void SortArrayList();
  void PopulateScrollView();
  std::string_view flag() const { return kTabs[tab_].flag; }

  std::string gameModeString = "Heroic";
  int tab_ = 0;
  std::vector<Value> allScores;
  /// The player's own name as the server has it, and as it is shown instead.
  std::string userFBusedIDis;
  std::string userFBchangedIDis;
};

}  // namespace game
