/*
 * Command line of the playtest program, with one subcommand each for a mission, the campaign,
 * screens, benchmarks and random input. Each Add function binds options to static variables and
 * registers a callback, which the parser runs once the options are read. The work therefore
 * happens inside CLI11_PARSE. A callback prints its result first and then passes its verdict to
 * Conclude, which sets the exit code by throwing; the benchmark gives no verdict.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <charconv>
#include <string_view>

#include "foundation/state/Enumerations.h"
#include "playtest/bench/Bench.h"
#include "playtest/campaign/Campaign.h"
#include "playtest/mission/Launch.h"
#include "playtest/mission/MissionRun.h"
#include "playtest/monkey/Monkey.h"
#include "playtest/screens/Screens.h"

namespace {

using namespace playtest;

/// Ends the program with a failure unless the subcommand went well.
void Conclude(bool good) {
  // RuntimeError is one of CLI11's parse errors, so CLI11_PARSE catches it and main returns 1
  // without a further message. Callers must print their result before this.
  if (!good) throw CLI::RuntimeError(1);
}

void AddMission(CLI::App& app) {
  // Static because the parser writes to these and the callback reads them after this function has
  // returned. It also lets the callback do without captures.
  static int mission = 1;
  static MissionOptions options;
  std::map<std::string, Loss> losses;
  // Index 0 is left out, so it cannot be asked for by name. The names must stay in the order of
  // the Loss values, as the index is cast straight to one.
  for (std::size_t i = 1; i < kLossNames.size(); ++i)
    losses.emplace(kLossNames[i], static_cast<Loss>(i));

  CLI::App& command = *app.add_subcommand("mission", "Let the bot play one mission");
  command.add_option("number", mission, "0 is the training")
      ->required()
      ->check(CLI::Range(0, game::kLastMission));
  command.add_option("--seed", options.temper.seed);
  command.add_option("--shots", options.shotsFolder,
                     "Save a picture here every 10 s, and the result");
  command.add_flag("-v,--verbose", options.verbose, "Print what happens when");
  command.add_option("--revives", options.temper.revives, "How many revive offers to accept");
  command.add_option("--limit", options.timeLimit, "Give up after this many seconds of game time");
  command
      .add_option("--lose", options.temper.playsFor,
                  "Play to lose in this way; that is then success")
      ->transform(CLI::CheckedTransformer(losses));
  command.callback([] {
    const TemporaryFolder data;
    Session session(data.path(), options.temper.seed);
    LaunchMission(session, mission);
    const MissionResult result = PlayMission(session, options);
    fmt::print("{}\n", result.Json());
    const Loss wanted = options.temper.playsFor;
    // Logged errors fail the run either way. Without --lose the mission must be won; with it, the
    // loss must be of the very kind asked for, so a win then fails.
    Conclude(result.errors == 0 && (wanted == Loss::None ? result.end == MissionResult::End::Success
                                                         : result.loss == wanted));
  });
}

void AddCampaign(CLI::App& app) {
  static CampaignOptions options;
  CLI::App& command = *app.add_subcommand(
      "campaign", "Play from a first start to the ending, then Legendary and endless");
  command.add_option("--seed", options.seed);
  command.add_flag("-v,--verbose", options.verbose, "Print each step on the menus");
  command.add_option("--tries", options.triesPerMission, "Before giving up on a mission")
      ->check(CLI::Range(1, 100));
  command.callback([] {
    const CampaignResult result = PlayCampaign(options);
    fmt::print("{}\n", result.json);
    Conclude(result.passed);
  });
}

void AddScreens(CLI::App& app) {
  static ScreensOptions options;
  static std::string size = "1280x720";
  CLI::App& command =
      *app.add_subcommand("screens", "Save a picture of every screen, reached by touches");
  command.add_option("folder", options.folder)->required();
  command.add_option("--language", options.language, "As the language chooser names it");
  command.add_option("--size", size, "The screen, such as 1024x768 or 1680x720");
  command.callback([] {
    // Both sides whole and positive, with nothing after them.
    const auto side = [](std::string_view digits, int& value) {
      // from_chars skips no blanks and may stop early, hence the test that it read to the end. An
      // empty side fails as well, and a negative number parses but is refused by the last test.
      const char* end = digits.data() + digits.size();
      const auto read = std::from_chars(digits.data(), end, value);
      return read.ec == std::errc() && read.ptr == end && value > 0;
    };
    const std::string_view text = size;
    // Splits at the first x: 1280x720 gives 1280 and 720, while 1280x720x2 leaves 720x2 for the
    // height, which is refused.
    const std::size_t cross = text.find('x');
    int width = 0;
    int height = 0;
    if (cross == std::string_view::npos || !side(text.substr(0, cross), width) ||
        !side(text.substr(cross + 1), height)) {
      // Thrown during parsing, so it is reported like any other bad option, before a picture is
      // taken.
      throw CLI::ValidationError("--size", "give it as WxH");
    }
    options.size = {static_cast<float>(width), static_cast<float>(height)};
    const int pictures = SaveScreens(options);
    const int errors = log::ErrorCount();
    fmt::print("{{\"pictures\":{},\"errors\":{}}}\n", pictures, errors);
    Conclude(errors == 0);
  });
}

void AddBench(CLI::App& app) {
  static BenchOptions options;
  CLI::App& command =
      *app.add_subcommand("bench", "Replay a fight and measure it; the last line is JSON");
  command.add_option("--mission", options.mission)->check(CLI::Range(0, game::kLastMission));
  command.add_option("--render", options.render, "Draw each frame, at 1280x720")
      ->check(CLI::IsMember({"none", "low", "high"}));
  command.add_option("--seconds", options.seconds, "Of game time")
      ->check(CLI::Range(1.0f, 3600.0f));
  command.add_option("--seed", options.seed);
  // Zero in minutes or loads means that the option was not given; the range checks keep zero from
  // being entered.
  static float minutes = 0.0f;
  static int loads = 0;
  auto* longPlay =
      command
          .add_option("--minutes", minutes,
                      "Instead, play an endless mission this long, in game time, and report the "
                      "memory held")
          ->check(CLI::Range(0.1f, 600.0f));
  // The two long runs exclude each other, so the callback never has to choose between them.
  command
      .add_option("--loads", loads,
                  "Instead, load the heaviest mission of each scene in turn this many times, and "
                  "report the memory held after every tenth")
      ->check(CLI::Range(1, 10000))
      ->excludes(longPlay);
  command.callback([] {
    // Each long run replaces the benchmark, hence the early returns. No verdict follows, so only
    // an exception makes this subcommand fail.
    if (minutes > 0.0f) return fmt::print("{}\n", RunLongPlay(options, minutes));
    if (loads > 0) return fmt::print("{}\n", RunLoads(options, loads));
    fmt::print("{}\n", RunBench(options));
  });
}

void AddMonkey(CLI::App& app) {
  static MonkeyOptions options;
  CLI::App& command = *app.add_subcommand(
      "monkey", "Throw random input at the game; fails on an error, a debt or a dead screen");
  command.add_option("--seed", options.seed);
  command.add_option("--minutes", options.minutes, "Of game time")
      ->check(CLI::Range(0.1f, 6000.0f));
  command.add_flag("-v,--verbose", options.verbose, "Print every action");
  command.callback([] {
    const MonkeyResult result = RunMonkey(options);
    fmt::print("{}\n", result.Json());
    Conclude(result.passed());
  });
}

}  // namespace

int main(int argc, char** argv) {
  // Line buffering has to be set before the first output. It lets each line through as it ends,
  // even into a pipe or a file.
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  try {
    CLI::App app("Plays Iron Meadows without a window, as fast as it can.");
    app.require_subcommand(1);
    // Must come before the subcommands are added, as they copy these defaults when created. The
    // help then shows each variable's initial value as its default.
    app.option_defaults()->always_capture_default();
    AddMission(app);
    AddCampaign(app);
    AddScreens(app);
    AddBench(app);
    AddMonkey(app);
    // On a parse error, including the one from Conclude, this macro returns the exit code from
    // main, so the next line is reached only on success.
    CLI11_PARSE(app, argc, argv);
    return 0;
  } catch (const std::exception& error) {
    // Other exceptions, such as one from loading a mission, end here. Writing to stderr keeps the
    // message apart from the results on stdout.
    fmt::print(stderr, "playtest: {}\n", error.what());
    return 1;
  }
}
