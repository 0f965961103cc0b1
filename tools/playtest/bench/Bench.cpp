#include "playtest/bench/Bench.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <numeric>
#include <vector>

#include "engine/core/Application.h"
#include "engine/render/Render.h"
#include "missions/GameController.h"
#include "player/MissionStatus.h"
#include "playtest/bot/Bot.h"
#include "playtest/mission/Launch.h"

namespace playtest {
namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;

/// The most that the process has held, in megabytes.
double PeakMegabytes() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with("VmHWM:")) return std::stod(line.substr(6)) / 1024.0;
  }
  return 0.0;
}

double Mean(const std::vector<double>& values) {
  return values.empty() ? 0.0
                        : std::accumulate(values.begin(), values.end(), 0.0) /
                              static_cast<double>(values.size());
}

double Percentile(std::vector<double> values, double share) {
  if (values.empty()) return 0.0;
  std::ranges::sort(values);
  const auto index = static_cast<std::size_t>(share * static_cast<double>(values.size() - 1));
  return values[index];
}

}  // namespace

std::string RunBench(const BenchOptions& options) {
  const TemporaryFolder data;
  Session session(data.path(), options.seed);
  const bool drawing = options.render != "none";
  if (drawing) {
    app::SetScreenSize({kWidth, kHeight});
    render::SetQuality(options.render == "high" ? render::kHighQuality : render::kLowQuality);
    session.draw = render::DrawOffscreen;
  }

  const auto started = std::chrono::steady_clock::now();
  LaunchMission(session, options.mission);
  session.Step();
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

}  // namespace playtest
