/*
 * Offers three subcommands, each of which starts a game session on a temporary data folder, has
 * the game's own code write its files and prints their paths. The Add functions only register
 * options and callbacks; the work is done inside CLI11_PARSE, when the chosen callback runs. The
 * callbacks hand their result to Conclude, which turns a failure into the exit status.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>

#include "enemies/emplaced/EmplacedEnemy.h"
#include "enemies/soldiers/CoverSoldier.h"
#include "engine/core/Strings.h"
#include "engine/navigation/NavMesh.h"
#include "engine/storage/Files.h"
#include "engine/storage/Resources.h"
#include "foundation/GameState.h"
#include "foundation/authoring/TemperoryEnemyConfiguration.h"
#include "foundation/localization/LocalizationCSVGenerator.h"
#include "missions/GameController.h"
#include "playtest/mission/Launch.h"

namespace {

using namespace playtest;

/// Ends the program with a failure unless the command went well.
void Conclude(bool good) {
  // CLI::RuntimeError is one of the parse errors that CLI11_PARSE catches, so main returns 1
  // without printing a usage message.
  if (!good) throw CLI::RuntimeError(1);
}

/// Stands every wave of the mission's entry in its scene, each under a wave object as an author
/// would place them, and exports them again; so the mission's waves are rewritten from what stands
/// in the scene.
bool ExportWaves(Session& session, int mission) {
  LaunchMission(session, mission);
  session.Step();
  const GameController* controller = GameController::instance.get();
  if (!controller) {
    log::Error("The scene of mission {} has no mission controller", mission);
    return false;
  }
  // A list of waves, each a list of enemy entries.
  const Value& waves =
      GameState::GetInstance()
          .allGamesConfiguration[NameOf(static_cast<AllMissions>(mission))]["Terrorists"];
  Object& holder = scene::Create("EnemyWaves");
  auto& tool = holder.Add<TemperoryEnemyConfiguration>();
  tool.mission = static_cast<AllMissions>(mission);
  int number = 0;
  for (const Value& wave : waves.items()) {
    // Made even if none of the wave's entries spawns, so later waves keep their place in the list.
    Object& waveObject = holder.AddChild(fmt::format("Wave{}", number++));
    tool.inGameEnemyWaves.emplace_back(waveObject);
    for (const Value& entry : wave.items()) {
      // The entry decides what is spawned; one that yields no enemy adds nothing to the wave.
      Object* enemy = controller->SpawnEnemy(entry);
      if (!enemy) continue;
      enemy->SetParent(&waveObject);
      // An author gives posts and cover soldiers their preset by hand.
      const auto preset = Parse<EnemyDifficulty>(entry["difficulty"].Text());
      // A difficulty that does not parse leaves the component with the preset it spawned with.
      if (auto* cover = enemy->GetInChildren<CoverSoldier>(Hidden::Include); cover && preset) {
        cover->enemyDifficulty = *preset;
      }
      if (auto* post = enemy->GetInChildren<EmplacedEnemy>(Hidden::Include); post && preset) {
        post->enemyDifficulty = *preset;
      }
    }
  }
  // Comes last, since it reads the children that the loops have put under the wave objects.
  const bool written = tool.GetWaveChildParameters();
  if (written) fmt::print("{}\n", tool.path);
  return written;
}

bool ExportLocalization(Session& session, const std::string& sceneName, const std::string& out) {
  if (!scene::Exists(sceneName)) {
    log::Error("There is no scene \"{}\"", sceneName);
    return false;
  }
  session.Open(sceneName);
  session.Step();
  Object& holder = scene::Create("LocalizationExport");
  // Switched off while the tool is added, so that its path can be set before activation puts it to
  // work.
  holder.SetActive(false);
  auto& tool = holder.Add<LocalizationCSVGenerator>();
  // Without --out the tool keeps its own path.
  if (!out.empty()) tool.path = out;
  holder.SetActive(true);
  if (!files::Exists(tool.path)) return false;
  fmt::print("{}\n", tool.path);
  return true;
}

/// Loads every mission as the game does, and writes the tiles of their navigation meshes for later
/// loads to read, a file for each scene.
bool BakeNavigation(const std::string& folder) {
  // Declared before the session, so it is destroyed after it and the folder outlasts its user.
  const TemporaryFolder data;
  Session session(data.path(), 1);
  // Only errors logged from here on count. They make the command fail, but the files are still
  // written and listed.
  const int errors = log::ErrorCount();
  navigation::StartBaking();
  // Starts at 0, while the waves command accepts missions from 1.
  for (int mission = 0; mission <= kLastMission; ++mission) LaunchMission(session, mission);
  const std::vector<std::string> written = navigation::FinishBaking(folder);
  for (const std::string& file : written) fmt::print("{}\n", file);
  return log::ErrorCount() == errors;
}

void AddNavigation(CLI::App& app) {
  // Static because the callback runs after this function has returned; the lambda uses it without
  // a capture.
  static std::string out = resources::BakedFolder();
  CLI::App& command = *app.add_subcommand(
      "navigation", "Bake the navigation mesh of every mission that has none or a stale one");
  command.add_option("--out", out, "The folder of the baked art")->capture_default_str();
  command.callback([] { Conclude(BakeNavigation(out)); });
}

void AddWaves(CLI::App& app) {
  static int mission = 1;
  CLI::App& command = *app.add_subcommand(
      "waves", "Rewrite a mission's waves from the enemies that stand in its scene");
  command.add_option("mission", mission, fmt::format("1 to {}", game::kLastMission))
      ->required()
      ->check(CLI::Range(1, game::kLastMission));
  command.callback([] {
    const TemporaryFolder data;
    Session session(data.path(), 1);
    Conclude(ExportWaves(session, mission));
  });
}

void AddLocalization(CLI::App& app) {
  static std::string sceneName;
  static std::string out;
  CLI::App& command = *app.add_subcommand(
      "localization", "Write the localization table with the terms of one scene's labels");
  command.add_option("scene", sceneName, "A scene's name, such as \"Menu 1\"")->required();
  command.add_option("--out", out, "Where to write it; else over the shipped table");
  command.callback([] {
    // Made inside the callback, so asking for help or mistyping an option starts no session.
    const TemporaryFolder data;
    Session session(data.path(), 1);
    Conclude(ExportLocalization(session, sceneName, out));
  });
}

}  // namespace

int main(int argc, char** argv) {
  // Line by line, so that each path appears at once even when the output goes to a pipe.
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  try {
    CLI::App app("The authors' exports of Iron Meadows. Each writes its file atomically.");
    // Exactly one subcommand; none at all is a parse error.
    app.require_subcommand(1);
    AddWaves(app);
    AddLocalization(app);
    AddNavigation(app);
    // Returns from main itself on a parse error, on --help and on Conclude's failure. The catch
    // below is for other exceptions, such as those from the session.
    CLI11_PARSE(app, argc, argv);
    return 0;
  } catch (const std::exception& error) {
    fmt::print(stderr, "authoring: {}\n", error.what());
    return 1;
  }
}
