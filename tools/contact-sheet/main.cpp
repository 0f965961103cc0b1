/*
 * Turns the command line into one sheets::Request, starts the engine on a temporary data folder
 * and passes the request to the Shoot function of the chosen subcommand. The subcommands fill the
 * same request, so the pattern of models and the model of clips both land in its subject. An
 * exception from any step reaches main, which prints it and returns 1.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>

#include "common/TemporaryFolder.h"
#include "contact-sheet/Subjects.h"
#include "engine/Runtime.h"
#include "engine/core/Log.h"
#include "engine/render/Render.h"

namespace {

using namespace engine;

/// The engine, on a data folder that is thrown away.
class ScratchSession {
 public:
  // The folder is a member, so it exists before this body starts the engine and is removed only
  // after the destructor's body has stopped it.
  ScratchSession() { runtime::Start({.dataFolder = folder_.path()}); }
  ~ScratchSession() { runtime::Stop(); }
  ScratchSession(const ScratchSession&) = delete;
  ScratchSession& operator=(const ScratchSession&) = delete;

 private:
  tools::TemporaryFolder folder_{"contact-sheet"};
};

/// The whole run; main only reports what it throws.
int Run(int argc, char** argv) {
  sheets::Request request;
  bool low = false;
  CLI::App parser("Draws the baked art with the game's renderer.", "contact-sheet");
  // Set before the subcommands are added, since they inherit fallthrough when created; it lets a
  // shared option follow the subcommand's name, as in "models --columns 4".
  parser.require_subcommand(1)->fallthrough();
  parser.add_option("-o,--output", request.output, "A PNG or JPEG file")->capture_default_str();
  parser.add_option("--cell", request.cell, "One picture's size, WxH")->delimiter('x')->expected(2);
  parser.add_option("--columns", request.columns, "Pictures in a row");
  parser.add_option("--angles", request.angles, "Degrees round a model, as 0,90")->delimiter(',');
  parser.add_flag("--first-person", request.firstPerson, "Look from the model's origin");
  parser.add_flag("--low", low, "Draw at low quality");

  CLI::App* models = parser.add_subcommand("models", "Every model, with its triangle count");
  models->add_option("pattern", request.subject, "Only those whose path holds this");
  CLI::App* clips = parser.add_subcommand("clips", "A strip for each clip of a model");
  clips->add_option("model", request.subject, "Such as People/Rifleman1")->required();
  clips->add_option("pattern", request.clip, "Only those whose name holds this");
  CLI::App* place = parser.add_subcommand("place", "A place, from given poses");
  place->add_option("place", request.subject, "Such as Places/JungleDay")->required();
  place->add_option("--pose", request.poses, "x,y,z,pitch,yaw or Marker[,yaw]")->required();
  place->add_option("--add", request.extras, "A model to stand there: path,x,y,z,yaw");
  place->add_option("--fov", request.fieldOfView, "Vertical field of view");
  place->add_option("--time", request.timedFrames, "Time this many frames of each pose");
  // Returns from Run on --help or a bad argument, before any engine is started.
  CLI11_PARSE(parser, argc, argv);

  {
    const ScratchSession session;
    render::SetQuality(low ? render::kLowQuality : render::kHighQuality);
    if (*models) sheets::ShootModels(request);
    if (*clips) sheets::ShootClips(request);
    if (*place) sheets::ShootPlace(request);
  }
  // Read after the block, when the engine has stopped; a logged error fails the run even if
  // nothing was thrown.
  return log::ErrorCount() == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    return Run(argc, argv);
  } catch (const std::exception& error) {
    fmt::print(stderr, "contact-sheet: {}\n", error.what());
    return 1;
  }
}
