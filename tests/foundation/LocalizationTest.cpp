/*
 * Checks how text is translated: the shipped table is whole, lookup forgives case and full stops,
 * an exported CSV reads back, and the language menu marks the language in use. A test that needs
 * its own table hands it to the fixture, which puts it in the data folder before asking for
 * GameState, the holder of the parsed rows. The other tests run on the shipped table.
 */
#include "engine/platform/Device.h"
#include "engine/storage/Files.h"
#include "engine/storage/Resources.h"
#include "engine/ui/Widgets.h"
#include "engine/ui/text/Localization.h"
#include "foundation/GameState.h"
#include "foundation/localization/LanguageMenu.h"
#include "foundation/localization/LocalizationCSVGenerator.h"
#include "foundation/localization/QMX_CSVReader.h"
#include "support/EngineTest.h"

namespace game {
namespace {

class LocalizationTest : public EngineTest {
 protected:
  const GameState& StateWith(std::string_view table) {
    files::Write(files::InDataFolder(fmt::format("{}.csv", LocalizationTable::kResource)), table);
    resources::AddFolder(dataFolder());
    return GameState::GetInstance();
  }
};

TEST_F(LocalizationTest, EveryShippedRowIsCompleteAndReachable) {
  const LocalizationTable& table = GameState::GetInstance().allLocalizationData;
  ASSERT_FALSE(table.rows().empty());
  for (const Value& row : table.rows()) {
    const std::string term = row[LocalizationTable::kTermColumn].Text();
    SCOPED_TRACE(row["English"].Text());
    EXPECT_EQ(row["English"].Text(), term) << "a comma outside quotes?";
    // Comparing addresses, not contents, shows a repeated term: Find would return the earlier row
    // instead of this one.
    EXPECT_EQ(table.Find(term), &row) << "an earlier term differs only in case or full stops";
    for (const auto& [column, cell] : row.members()) {
      EXPECT_NE(cell.Text(), "") << column;
      EXPECT_FALSE(cell.AsFloat()) << column;
    }
  }
}

TEST_F(LocalizationTest, LookUpIgnoresCaseAndFullStopsAndFallsBackOnTheTerm) {
  // The rows end in four different ways, and the backslash inside the quotes is expected to
  // vanish. The row with an empty first cell is dropped, so "Gone" comes back as itself, while 007
  // keeps its zeros because cells stay text.
  const GameState& state = StateWith(
      "English,French,Term\r\n"
      "x,\"Allez, vi\\te\",Go. Now.\n\r"
      "x,Second,go now\r"
      ",Dropped,Gone\n"
      "x,007,Agent\n"
      "x,Douze,12");
  const struct {
    const char *term, *language, *text;
  } cases[] = {{"GO NOW", "French", "Allez, vite"}, {"Go. Now.", "English", "Go Now"},
               {"Go. Now.", "German", "Go. Now."},  {"No row.", "English", "No row."},
               {"Gone", "French", "Gone"},          {"Agent", "French", "007"},
               {"12", "French", "Douze"},           {"", "French", ""}};
  for (const auto& [term, language, text] : cases) {
    EXPECT_EQ(state.GetLocalizedString(term, language), text);
  }
  EXPECT_TRUE(Logged("Language not found"));
  EXPECT_EQ(localization::Translate("Go. Now."), "Go. Now.") << "labels keep their full stops";
}

TEST_F(LocalizationTest, AnExportedTermWithACommaStillMatches) {
  StateWith("English,French,Term\nx,\"Oui,chef\",\"Yes, sir\"\nx,Non,No\n");
  const std::string path = files::InDataFolder("export.csv");
  Open([&] {
    Object& label = scene::Create("Label");
    label.Add<Text>();
    label.Add<LocalizedText>("Yes, sir");
    label.Add<LocalizationCSVGenerator>().path = path;
  });
  // The table has two rows but the scene has one label, so one row is exported. Its French comma
  // comes back as a space.
  const LocalizationTable exported(QMX_CSVReader::Parse(files::Read(path).value()));
  EXPECT_EQ(exported.rows().size(), 1u);
  EXPECT_EQ(exported.Translate("Yes, sir", "French"), "Oui chef");
}

TEST_F(LocalizationTest, TheMenuMarksTheDevicesLanguage) {
  for (const auto& [spoken, chosen] : {std::pair{"Turkish", "Turkish"}, {"Persian", "English"}}) {
    device::SetLanguage(spoken);
    Handle<Language> turkish;
    Open([&] {
      Object& menu = scene::Create("Menu");
      menu.Add<DefaultLanguageSelector>();
      menu.Add<ChangeLanguage>();
      Object& entry = menu.AddChild("Entry");
      turkish = entry.Add<Language>();
      turkish->LanguageName = entry.Add<Text>("Turkish");
      turkish->selectedImage = entry.AddChild("Plain");
      turkish->unselectedImage = entry.AddChild("Marked");
    });
    EXPECT_EQ(localization::Language(), chosen);
    // The names read the other way round: unselectedImage is the one shown for the language in
    // use.
    EXPECT_EQ(turkish->unselectedImage->active(), localization::Language() == "Turkish");
    EXPECT_NE(turkish->selectedImage->active(), turkish->unselectedImage->active());
  }
}

}  // namespace
}  // namespace game
