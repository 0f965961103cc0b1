/*
 * Runs the local services as a command-line program until SIGINT or SIGTERM arrives. It parses the
 * options, starts the server, writes its settings to a file for the game and then sleeps,
 * returning 1 on failure.
 */
#include <fmt/core.h>
#include <sys/stat.h>

#include <CLI/CLI.hpp>
#include <csignal>

#include "engine/storage/Files.h"
#include "services/Server.h"

namespace {

bool WriteSettings(const std::string& file, const localServices::Server& server) {
  std::string text;
  for (const auto& [key, value] : server.Settings()) text += fmt::format("{} = {}\n", key, value);
  // Set before the write, because the mask applies only when a file is created; group and others
  // then get no access.
  umask(S_IRWXG | S_IRWXO);
  return engine::files::Write(file, text);
}

}  // namespace

int main(int argc, char** argv) {
  try {
    localServices::Server::Options options;
    std::string settingsFile;
    double minutes = 30.0;
    CLI::App app(
        "Stand-ins on this machine for the web services of Iron Meadows. Runs until stopped.");
    app.add_option("--settings", settingsFile, "Where to write the settings for the game")
        ->required();
    app.add_option("--port", options.port, "By default, any that is free")
        ->check(CLI::Range(0, 65535));
    app.add_option("--tournament-minutes", minutes, "How long the tournament runs")
        ->check(CLI::Range(0.0, 1e6))
        ->capture_default_str();
    CLI11_PARSE(app, argc, argv);
    options.tournamentSeconds = 60.0 * minutes;

    sigset_t stop;
    sigemptyset(&stop);
    sigaddset(&stop, SIGINT);
    sigaddset(&stop, SIGTERM);
    // Blocked before the server is built, since threads inherit the mask of their creator.
    // Otherwise a signal could end the process instead of waiting for sigwait.
    pthread_sigmask(SIG_BLOCK, &stop, nullptr);
    const localServices::Server server(options);
    if (!WriteSettings(settingsFile, server)) return 1;
    fmt::print("Local services are at {}\n", server.address());
    int received = 0;
    // sigwait returns 0 on success, which becomes the exit code.
    return sigwait(&stop, &received);
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
  }
}
