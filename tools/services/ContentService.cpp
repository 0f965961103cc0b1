#include "services/ContentService.h"

#include <fmt/core.h>
#include <unistd.h>
#include <zip.h>

#include <cstdlib>
#include <filesystem>
#include <random>

#include "engine/storage/Files.h"
#include "engine/storage/Json.h"

namespace localServices {
namespace {

constexpr std::string_view kSceneSuffix = "scene.rivet3d";
constexpr std::string_view kResourcesSuffix = "resources.rivet3d";

/// The gameplay scenes that the service knows, by their file names.
constexpr std::string_view kScenes[] = {"GamePlay1", "GamePlay2", "GamePlay3", "GamePlay4",
                                        "GamePlay5", "GamePlay6", "GamePlay7", "GamePlay8"};

std::string Lower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower;
}

std::string Token() {
  constexpr std::string_view kAlphabet =
      "./ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  std::random_device source;
  std::string token = "$2a$10$";
  while (token.size() < 60) token += kAlphabet[source() % kAlphabet.size()];
  return token;
}

}  // namespace

std::string MakeZip(const std::vector<std::pair<std::string, std::string>>& entries) {
  std::string path = (std::filesystem::temp_directory_path() / "bundleXXXXXX").string();
  const int descriptor = mkstemp(path.data());
  if (descriptor < 0) return {};
  close(descriptor);
  int error = 0;
  zip_t* archive = zip_open(path.c_str(), ZIP_TRUNCATE, &error);
  for (const auto& [name, contents] : entries) {
    zip_source_t* source = zip_source_buffer(archive, contents.data(), contents.size(), 0);
    zip_file_add(archive, name.c_str(), source, ZIP_FL_OVERWRITE);
  }
  zip_close(archive);
  std::string bytes = engine::files::Read(path).value_or("");
  unlink(path.c_str());
  return bytes;
}

ContentService::ContentService() : token(Token()) {}

void ContentService::AddRoutes(Routes& routes) {
  routes["POST /LeaderBoard/downloadFile"] = [this](const Call& call) { return Download(call); };
}

Answer ContentService::Download(const Call& call) const {
  const Value request = engine::json::Parse(call.body).value_or(Value());
  if (request["token"].Text() != token) return {401, "Unknown token"};
  const std::string file = request["fileName"].Text();
  for (const std::string_view platform : {"Android/", "iOS/"}) {
    for (const std::string_view scene : kScenes) {
      const std::string stem = fmt::format("{}{}", platform, Lower(scene));
      if (file == stem + std::string(kSceneSuffix)) {
        return {200, MakeZip({{fmt::format("Scenes/{}.scene", scene), std::string(scene)}}),
                "application/zip"};
      }
      if (file == stem + std::string(kResourcesSuffix)) {
        return {200,
                MakeZip({{"Texts/Briefing.txt",
                          fmt::format("The {} content, as this service delivers it.", scene)}}),
                "application/zip"};
      }
    }
  }
  return {404, "No such file"};
}

}  // namespace localServices
