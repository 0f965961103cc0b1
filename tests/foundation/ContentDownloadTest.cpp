/*
 * Follows a mission's content from the server to the loaded game: bundles are decoded, downloaded,
 * stored and loaded again. The download screen fetches the scene bundle first and the resources
 * after it, each through a downloader object named "scene" or "resource", and a failure sets the
 * current mission to k_None. Most tests run against a local content service over real connections,
 * so they wait in real time while stepping the engine.
 */
#include <httplib.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "engine/storage/Bundle.h"
#include "engine/storage/Files.h"
#include "engine/storage/Json.h"
#include "engine/storage/Settings.h"
#include "foundation/GameState.h"
#include "foundation/download/AssetBundleDownloader.h"
#include "foundation/download/LoadLocalGame.h"
#include "foundation/download/ZAV_DownloadingScreen.h"
#include "foundation/download/ZAV_LoadingScreen.h"
#include "services/ContentService.h"
#include "services/Server.h"
#include "support/EngineTest.h"

namespace game {
namespace {

using enum AllMissions;

// Scenes are picked out by their extension, and an entry can be found by its full path or by its
// bare name.
TEST(BundleTest, OnlyWholeBundlesOfSafeNamesAreRead) {
  const std::string good = localServices::MakeZip(
      {{"Scenes/GamePlay4.scene", "GamePlay4"}, {"Textures/Bark.png", "bark"}});
  const auto bundle = Bundle::Decode(good);
  ASSERT_TRUE(bundle);
  EXPECT_EQ(bundle->ScenePaths(), std::vector<std::string>{"Scenes/GamePlay4.scene"});
  ASSERT_TRUE(bundle->Find("Bark"));
  EXPECT_EQ(*bundle->Find("Textures/Bark.png"), "bark");
  EXPECT_FALSE(bundle->Find("Leaf"));

  // Each name would lead out of the folder in its own way: "a/../../b", for one, goes down one
  // level and up two.
  for (const std::string name : {"../outside.txt", "/etc/owned", "a/../../b", "c:\\x"}) {
    SCOPED_TRACE(name);
    std::string why;
    EXPECT_FALSE(Bundle::Decode(localServices::MakeZip({{name, "x"}}), &why));
    EXPECT_NE(why.find("outside"), std::string::npos);
  }
  std::string why;
  // A zip keeps its directory at the end, so the first half alone cannot be read.
  EXPECT_FALSE(Bundle::Decode(good.substr(0, good.size() / 2), &why));
  EXPECT_FALSE(why.empty());
  EXPECT_FALSE(Bundle::Decode("not a zip at all"));
}

// Either case is accepted and lower case is given back. The last text has the right length but
// ends in "g".
TEST(BundleTest, HashesAreThirtyTwoHexDigits) {
  const auto hash = BundleHash::Parse("0123456789abcdef0123456789ABCDEF");
  ASSERT_TRUE(hash);
  EXPECT_EQ(hash->Text(), "0123456789abcdef0123456789abcdef");
  EXPECT_FALSE(BundleHash::Parse("0123"));
  EXPECT_FALSE(BundleHash::Parse("0123456789abcdef0123456789abcdeg"));
}

/// The map's download of a mission against the local content service.
class ContentDownloadTest : public EngineTest {
 public:
  // The tests' own handlers capture their locals, and the events outlive them.
  ~ContentDownloadTest() override {
    AssetBundleDownloader::downloadProgress.Clear();
    LoadLocalGame::loadLocalComplete.Clear();
    LoadLocalGame::loadLocalFailed.Clear();
  }

 protected:
  ContentDownloadTest() : server_(localServices::Server::Options{}) {
    // The service's settings are in place before the screen is created.
    for (const auto& [key, value] : server_.Settings()) settings::Set(key, value);
    Open([] {});
    screen = scene::Create("Map").Add<ZAV_DownloadingScreen>();
    // Tests of failed downloads wait for k_None, so the mission must start as something else.
    GameState::GetInstance().currentMission = k_JungleNight_First;
  }

  /// Replies take real time.
  bool WaitFor(const std::function<bool()>& condition) {
    // Gives up after ten seconds and returns false. The short sleep leaves the server's threads
    // time to answer between engine steps.
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!condition()) {
      if (std::chrono::steady_clock::now() > end) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
      Step();
    }
    return true;
  }

  // True names the scene's bundle, false that of the resources.
  static std::string Stored(bool isScene) {
    return files::InDataFolder(AssetBundleDownloader::StoredName("GamePlay4", isScene));
  }

  localServices::Server server_;
  Handle<ZAV_DownloadingScreen> screen;
};

TEST_F(ContentDownloadTest, BothBundlesAreStoredThenLoadedAndNameTheirScene) {
  std::vector<float> progress;
  AssetBundleDownloader::downloadProgress.Add(
      [&](AssetBundleDownloader& downloader) { progress.push_back(downloader.progress); });
  screen->DownloadScene("GamePlay4");
  // The resources are stored last, so once their file is there the scene's must be there as well.
  ASSERT_TRUE(WaitFor([] { return files::Exists(Stored(false)); }));
  Step(2);
  EXPECT_TRUE(files::Exists(Stored(true)));
  EXPECT_FALSE(scene::Find("scene"));
  EXPECT_FALSE(scene::Find("resource"));
  EXPECT_FALSE(progress.empty());
  // Only a failure clears the mission.
  EXPECT_EQ(GameState::GetInstance().currentMission, k_JungleNight_First);

  bool loaded = false;
  LoadLocalGame::loadLocalComplete.Add([&] { loaded = true; });
  Object& loading = scene::Create("Loading");
  loading.SetActive(false);
  auto& screenOfLoading = loading.Add<ZAV_LoadingScreen>();
  LoadLocalGame::LoadGame();
  ASSERT_TRUE(StepUntil([&] { return loaded; }));
  EXPECT_TRUE(LoadLocalGame::CurrentLoadedGame);
  // With value_or a missing asset fails the comparison instead of reading an empty optional.
  EXPECT_EQ(LoadLocalGame::getAssetAccordingToAvailableResource("Texts/Briefing").value_or(""),
            "The GamePlay4 content, as this service delivers it.");

  screenOfLoading.LoadFullGame();
  // The test never sets fileName; LoadFullGame fills it in.
  EXPECT_EQ(screenOfLoading.fileName, "GamePlay4");
  TakeErrors();  // This test registers no such scene.

  LoadLocalGame::UnLoadCurrentGame();
  Step();
  EXPECT_FALSE(LoadLocalGame::CurrentLoadedGame);
  EXPECT_FALSE(LoadLocalGame::getAssetAccordingToAvailableResource("Texts/Briefing"));
}

TEST_F(ContentDownloadTest, AFailedDownloadStoresNothingAndClearsTheMission) {
  // The token is replaced before the download starts, so the service turns the request down.
  settings::Set("content.downloadToken", "$2a$10$wrong");
  screen->baseUrl = ZAV_DownloadingScreen::DefaultAddress();
  screen->DownloadScene("GamePlay4");
  ASSERT_TRUE(WaitFor([] { return GameState::GetInstance().currentMission == k_None; }));
  Step();
  EXPECT_FALSE(scene::Find("scene"));
  EXPECT_FALSE(files::Exists(Stored(true)));
  EXPECT_TRUE(Logged("WWW load has an error"));
}

TEST_F(ContentDownloadTest, ADownloadSentOnToAFileHostArrivesAndTakesNoTokenThere) {
  // The service answers with the bundle's place on a file host: another server.
  httplib::Server service;
  httplib::Server host;
  std::vector<std::string> fetched;
  // The host's handler runs on the server's threads, so the list of requests is guarded.
  std::mutex mutex;
  const int hostPort = host.bind_to_any_port("127.0.0.1");
  service.Post("/download", [&](const httplib::Request& in, httplib::Response& out) {
    const std::string file = json::Parse(in.body).value_or(Value())["fileName"].Text();
    // After a 302 the client's POST goes on as a GET without body or content type, which is why
    // nothing stands around the bar in the expected lines.
    out.set_redirect(fmt::format("http://127.0.0.1:{}/{}", hostPort, file), 302);
  });
  host.Get(".*", [&](const httplib::Request& in, httplib::Response& out) {
    const std::lock_guard lock(mutex);
    fetched.push_back(fmt::format("{} {} {}|{}", in.method, in.path,
                                  in.get_header_value("Content-Type"), in.body));
    out.set_content(localServices::MakeZip({{"Scenes/GamePlay4.scene", "GamePlay4"}}),
                    "application/zip");
  });
  // With one request per connection, no idle connection holds up the stopping of the servers.
  for (httplib::Server* server : {&service, &host}) server->set_keep_alive_max_count(1);
  const int servicePort = service.bind_to_any_port("127.0.0.1");
  std::thread serving([&] { service.listen_after_bind(); });
  std::thread hosting([&] { host.listen_after_bind(); });

  screen->baseUrl = fmt::format("http://127.0.0.1:{}/download", servicePort);
  screen->DownloadScene("GamePlay4");
  // An ASSERT would return here on failure, and destroying threads that are not yet joined ends
  // the program.
  EXPECT_TRUE(WaitFor([] { return files::Exists(Stored(false)); }));
  service.stop();
  host.stop();
  serving.join();
  hosting.join();
  EXPECT_TRUE(files::Exists(Stored(true)));
  // Both threads have been joined, so the list can be read without the lock.
  EXPECT_EQ(fetched, (std::vector<std::string>{"GET /Android/gameplay4scene.rivet3d |",
                                               "GET /Android/gameplay4resources.rivet3d |"}));
}

TEST_F(ContentDownloadTest, ABundleThatCannotBeStoredFailsTheDownload) {
  std::filesystem::create_directories(Stored(true));  // In the way of the stored file.
  screen->DownloadScene("GamePlay4");
  ASSERT_TRUE(WaitFor([] { return GameState::GetInstance().currentMission == k_None; }));
  Step();
  EXPECT_FALSE(scene::Find("scene"));
  EXPECT_FALSE(scene::Find("resource"));
  // Exists must say no here although the test put a directory at this path.
  EXPECT_FALSE(files::Exists(Stored(true)));
  // The resources are not stored either once the scene has failed.
  EXPECT_FALSE(files::Exists(Stored(false)));
}

TEST_F(ContentDownloadTest, ACancelDuringTheResourcesRemovesOnlyTheirDownloader) {
  screen->DownloadScene("GamePlay4");
  // The resources' downloader appears only when the scene's part is done, so the cancel falls in
  // the second half.
  ASSERT_TRUE(WaitFor([] { return scene::Find("resource") != nullptr; }));
  screen->DownloadFailed();
  Step();
  EXPECT_FALSE(scene::Find("resource"));
  EXPECT_EQ(GameState::GetInstance().currentMission, k_None);
  // A late reply gets real time to arrive and the engine then gets time to handle it; still
  // nothing may be stored.
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  StepFor(0.5f);
  EXPECT_FALSE(files::Exists(Stored(false)));
}

// The files exist but are no zip archives, so loading has to end in the failure event and not
// leave the caller waiting.
TEST_F(ContentDownloadTest, ADamagedStoredBundleReportsAFailedLoad) {
  files::Write(Stored(true), "damaged");
  files::Write(Stored(false), "damaged");
  bool failed = false;
  LoadLocalGame::loadLocalFailed.Add([&] { failed = true; });
  LoadLocalGame::LoadGame();
  EXPECT_TRUE(StepUntil([&] { return failed; }));
}

}  // namespace
}  // namespace game
