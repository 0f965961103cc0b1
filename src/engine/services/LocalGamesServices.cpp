/*
 * Keeps the player profile as one dictionary in memory, and writes all of it to a JSON file on
 * each change. Initialize must come first: it replaces the dictionary, and a Store before it would
 * overwrite the file with a profile that lacks the saved entries.
 */
#include "engine/services/LocalGamesServices.h"

#include "engine/core/Application.h"
#include "engine/storage/Files.h"
#include "engine/storage/Json.h"

namespace engine {
namespace {

std::string ProfileFile() { return files::InDataFolder("profile.json"); }

}  // namespace

LocalGamesServices& LocalGamesServices::Get() {
  static LocalGamesServices provider;
  return provider;
}

GamesServices& services::Games() { return LocalGamesServices::Get(); }

void LocalGamesServices::Initialize() {
  const std::optional<Value> stored = json::Parse(files::Read(ProfileFile()).value_or(""));
  // A file that is missing, damaged or not a dictionary gives an empty profile.
  profile_ = stored && stored->IsDictionary() ? *stored : Value::Dictionary();
}

void LocalGamesServices::Store(const std::string& key, Value value, Completion done) {
  profile_.Set(key, std::move(value));
  // The value stays in memory even if the write fails, so the next Store writes it again; done
  // learns only whether this write worked.
  const bool saved = files::Write(ProfileFile(), json::Write(profile_));
  if (done) app::Post([done = std::move(done), saved] { done(saved); });
}

void LocalGamesServices::SignIn(Completion done) { Store("signedIn", true, std::move(done)); }

void LocalGamesServices::ReportScore(const std::string& board, std::int64_t score,
                                     Completion done) {
  // With 500 stored, a report of 300 writes 500 again and still succeeds. The prefix keeps a board
  // apart from an achievement of the same name.
  Store("score:" + board, std::max(score, BestScore(board)), std::move(done));
}

void LocalGamesServices::ReportProgress(const std::string& achievement, double percent,
                                        Completion done) {
  Store("progress:" + achievement, std::max(percent, Progress(achievement)), std::move(done));
}

std::int64_t LocalGamesServices::BestScore(const std::string& board) const {
  return profile_["score:" + board].AsInt64().value_or(0);
}

double LocalGamesServices::Progress(const std::string& achievement) const {
  return profile_["progress:" + achievement].AsDouble().value_or(0.0);
}

}  // namespace engine
