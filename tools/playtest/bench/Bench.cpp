#include "playtest/bench/Bench.h"

#include <fmt/format.h>

#include <chrono>
#include <fstream>
#include <optional>
#include <vector>

#include "common/Samples.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/render/Render.h"
#include "missions/GameController.h"
#include "player/MissionStatus.h"
#include "playtest/bot/Bot.h"
#include "playtest/mission/Launch.h"

namespace playtest {
namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;

/// Kilobytes from a line of the process's status, in megabytes.
double StatusMegabytes(std::string_view field) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with(field)) return std::stod(line.substr(field.size())) / 1024.0;
  }
  return 0.0;
}

/// The most that the process has held, and what it holds now.
double PeakMegabytes() { return StatusMegabytes("VmHWM:"); }
double HeldMegabytes() { return StatusMegabytes("VmRSS:"); }

/// The heaviest mission of each scene: the training, then the places in the order of the scenes.
constexpr int kHeaviestMissions[] = {0, 37, 11, 10, 9, 6, 22, 25, 35};

/// The settings put the player's own quality back as they start, so this follows each scene's
/// start.
void ApplyQuality(const BenchOptions& options) {
  render::SetQuality(options.render == "high" ? render::kHighQuality : render::kLowQuality);
}

/// Draws as the options ask, at the benchmark's screen size.
void SetUpDrawing(Session& session, const BenchOptions& options) {
  if (options.render == "none") return;
  app::SetScreenSize({kWidth, kHeight});
  ApplyQuality(options);
  session.draw = render::DrawOffscreen;
}

std::string MegabytesList(const std::vector<double>& values) {
  std::string list;
  for (const double value : values) list += fmt::format("{}{:.0f}", list.empty() ? "" : ",", value);
  return "[" + list + "]";
}

using tools::Mean;
using tools::Percentile;

}  // namespace

std::string RunBench(const BenchOptions& options) {
  const TemporaryFolder data;
  Session session(data.path(), options.seed);
  const bool drawing = options.render != "none";
  SetUpDrawing(session, options);
  // A player starts a mission from the menu, whose managers and window already run: the load is
  // timed from there to the mission's first frame.
  OpenLobby(session);
  ApplyQuality(options);

  const auto started = std::chrono::steady_clock::now();
  LaunchMission(session, options.mission);
  session.Step();
  ApplyQuality(options);
  const double loadMs =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();

  std::vector<double> steps;
  std::vector<double> frames;
  std::vector<double> triangles;
  std::vector<double> drawCalls;
  session.timed = [&](double step, double draw) {
    steps.push_back(step);
    if (!drawing) return;
    frames.push_back(step + draw);
    const render::Statistics last = render::LastFrame();
    triangles.push_back(last.triangles);
    drawCalls.push_back(last.drawCalls);
  };
  Bot bot(session, {.seed = options.seed});
  const float end = time::SinceSceneLoad() + options.seconds;
  while (time::SinceSceneLoad() < end && GameController::instance && !status::Failed()) {
    bot.Step();
  }
  session.timed = nullptr;

  std::string json = fmt::format(
      R"({{"mission":{},"render":"{}","frames":{},"load_ms":{:.1f},"step_ms_mean":{:.3f},"step_ms_p99":{:.3f},"peak_mb":{:.0f})",
      options.mission, options.render, steps.size(), loadMs, Mean(steps), Percentile(steps, 0.99),
      PeakMegabytes());
  if (drawing) {
    json += fmt::format(
        R"(,"frame_ms_mean":{:.2f},"frame_ms_p99":{:.2f},"triangles":{:.0f},"draw_calls":{:.0f})",
        Mean(frames), Percentile(frames, 0.99), Mean(triangles), Mean(drawCalls));
  }
  return json + "}";
}

std::string RunLongPlay(const BenchOptions& options, float minutes) {
  constexpr float kWarmUp = 60.0f;        ///< Seconds before the memory counts as settled.
  constexpr float kSampleEvery = 300.0f;  ///< Seconds.
  const TemporaryFolder data;
  Session session(data.path(), options.seed);
  SetUpDrawing(session, options);
  LaunchMission(session, options.mission);
  ApplyQuality(options);
  if (!GameController::instance || !GameController::instance->isEndless) {
    throw std::runtime_error(fmt::format("mission {} is not an endless one", options.mission));
  }

  // A fresh bot for each start, since what it knows belongs to the scene.
  std::optional<Bot> bot;
  bot.emplace(session, Bot::Temper{.seed = options.seed});
  const float total = minutes * 60.0f;
  float played = 0.0f;  // In missions before the current one.
  float nextSample = kWarmUp;
  std::vector<double> samples;
  int restarts = 0;
  while (played + time::SinceSceneLoad() < total) {
    if (!GameController::instance || status::Failed()) {
      played += time::SinceSceneLoad();
      ++restarts;
      LaunchMission(session, options.mission);
      bot.emplace(session, Bot::Temper{.seed = options.seed + restarts});
      continue;
    }
    bot->Step();
    if (played + time::SinceSceneLoad() >= nextSample) {
      samples.push_back(HeldMegabytes());
      nextSample += nextSample == kWarmUp ? kSampleEvery - kWarmUp : kSampleEvery;
    }
  }
  samples.push_back(HeldMegabytes());
  return fmt::format(
      R"({{"mission":{},"render":"{}","minutes":{:.1f},"restarts":{},"start_mb":{:.0f},"end_mb":{:.0f},"held_mb":{},"peak_mb":{:.0f},"errors":{}}})",
      options.mission, options.render, (played + time::SinceSceneLoad()) / 60.0f, restarts,
      samples.front(), samples.back(), MegabytesList(samples), PeakMegabytes(), log::ErrorCount());
}

std::string RunLoads(const BenchOptions& options, int loads) {
  constexpr float kStay = 1.0f;  ///< Seconds of each visit, so that its pictures are drawn.
  constexpr int kReportEvery = 10;
  const TemporaryFolder data;
  Session session(data.path(), options.seed);
  SetUpDrawing(session, options);
  std::vector<double> held;
  for (int load = 1; load <= loads; ++load) {
    LaunchMission(session, kHeaviestMissions[(load - 1) % std::size(kHeaviestMissions)]);
    ApplyQuality(options);
    session.StepFor(kStay);
    if (load % kReportEvery == 0 || load == loads) held.push_back(HeldMegabytes());
  }
  return fmt::format(R"({{"render":"{}","loads":{},"held_mb":{},"peak_mb":{:.0f},"errors":{}}})",
                     options.render, loads, MegabytesList(held), PeakMegabytes(),
                     log::ErrorCount());
}

}  // namespace playtest
