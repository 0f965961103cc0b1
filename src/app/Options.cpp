/*
 * Turns the command line into Options with CLI11, starting from the struct's defaults and the
 * default data folder. A request for help or the version is answered here and gives an empty
 * result, so the caller has nothing to run. Every parse error leaves as one std::runtime_error
 * that points to --help.
 */
#include "app/Options.h"

#include <fmt/core.h>

#include <CLI/CLI.hpp>

#include "engine/core/Strings.h"
#include "engine/storage/Files.h"
#include "engine/storage/Settings.h"
#include "foundation/BuildInfo.h"

namespace game {
namespace {

using namespace engine;

void ParseWindowSize(const std::string& text, Window::Options& window) {
  constexpr int kLongestSide = 8192;
  const std::vector<std::string> sides = strings::Split(text, 'x');
  const auto side = [&](int i) {
    // A text without exactly two sides, such as 1280 alone, gives 0 for both, and a side that is
    // no number gives 0 too. The range check below thus covers malformed text as well.
    return sides.size() == 2 ? strings::ParseInt(sides[i]).value_or(0) : 0;
  };
  window.width = side(0);
  window.height = side(1);
  if (window.width < Window::kLeastWidth || window.height < Window::kLeastHeight ||
      std::max(window.width, window.height) > kLongestSide) {
    // Thrown from within parse(), this is a CLI::ParseError, so ParseOptions catches it like any
    // other bad option.
    throw CLI::ValidationError(
        "--window", fmt::format("give a size such as 1280x720, from {0}x{1} to {2}x{2}",
                                Window::kLeastWidth, Window::kLeastHeight, kLongestSide));
  }
}

}  // namespace

std::optional<Options> ParseOptions(int argc, char** argv) {
  Options options{.dataFolder = files::DefaultDataFolder()};
  CLI::App parser("Iron Meadows, a first-person shooter.", "iron-meadows");
  parser.set_version_flag("--version",
                          fmt::format("Iron Meadows {} (build {})", CurrentBundleVersion::version,
                                      CurrentBundleCode::bundleCode));
  parser.add_option("--data-dir", options.dataFolder, "Where the game is saved")
      ->option_text("DIR");
  parser
      .add_option(
          "--settings", options.settingsFile,
          fmt::format("Addresses and ids; else {} in the data folder", settings::kDefaultFile))
      ->option_text("FILE");
  parser
      .add_option_function<std::string>(
          "--window", [&](const std::string& text) { ParseWindowSize(text, options.window); },
          "The window's size; else 1280x720")
      ->option_text("WxH");
  parser.add_flag("--fullscreen", options.window.fullscreen, "Fill the screen (also Alt+Enter)");
  parser.add_flag("--time-first-picture", options.timeFirstPicture,
                  "Print how long the first picture took from launch, then quit");
  try {
    parser.parse(argc, argv);
  } catch (const CLI::Success& done) {
    // Help and version arrive as CLI::Success, which derives from ParseError. This handler must
    // therefore stay ahead of the next, or --help would be reported as an error.
    parser.exit(done);
    return std::nullopt;
  } catch (const CLI::ParseError& error) {
    throw std::runtime_error(fmt::format("{}; see --help", error.what()));
  }
  return options;
}

}  // namespace game
