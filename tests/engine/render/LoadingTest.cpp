/*
 * Checks what comes out of files on their way into the game: models, pictures, pictures stored as
 * blocks, and films. The fixture makes the test's data folder a resource folder, so a file written
 * there can be loaded by its bare name. Models are put together in memory from one JSON text and
 * one table of numbers, and damaged ones are made by replacing a piece of that text. Most checks
 * look at the loaded data; the skin is checked in a captured frame.
 */
#include <fstream>
#include <iterator>
#include <memory>

#include "engine/core/Application.h"
#include "engine/core/Guard.h"
#include "engine/core/Strings.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Model.h"
#include "engine/render/Render.h"
#include "engine/render/TextureData.h"
#include "engine/storage/Files.h"
#include "engine/storage/Resources.h"
#include "engine/video/Film.h"
#include "engine/video/Video.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

/// A triangle facing z, twice: skinned to a bone at x = 1, and as a hidden collider.
constexpr std::string_view kFlag = R"({
  "asset": {"version": "2.0"}, "scenes": [{"nodes": [0, 1, 2]}],
  "nodes": [{"name": "Bone", "translation": [1, 0, 0]}, {"name": "Cloth", "mesh": 0, "skin": 0},
            {"name": "Wall", "mesh": 0,
             "extras": {"hidden": true, "collider": "box", "layer": 10, "tag": "Wood"}}],
  "skins": [{"joints": [0]}],
  "materials": [{"pbrMetallicRoughness": {"baseColorFactor": [1, 0, 0, 1]},
                 "extras": {"shading": "unlit"}}],
  "meshes": [{"primitives": [{"material": 0,
              "attributes": {"POSITION": 0, "JOINTS_0": 2, "WEIGHTS_0": 1}}]}],
  "animations": [{"name": "Wave", "extras": {"loop": true}, "samplers": [{"input": 3, "output": 0}],
                  "channels": [{"sampler": 0, "target": {"node": 0, "path": "translation"}}]}],
  "accessors": [
    {"bufferView": 0, "componentType": 5126, "count": 3, "type": "VEC3"},
    {"bufferView": 0, "byteOffset": 36, "componentType": 5126, "count": 3, "type": "VEC4"},
    {"bufferView": 0, "byteOffset": 96, "componentType": 5121, "count": 3, "type": "VEC4"},
    {"bufferView": 0, "byteOffset": 84, "componentType": 5126, "count": 3, "type": "SCALAR"}],
  "bufferViews": [{"buffer": 0, "byteLength": 108}], "buffers": [{"byteLength": 108}]})";
// The 108 bytes that the accessors cut up: three positions, three weights of (1, 0, 0, 0) from
// byte 36, the times 0, 1, 2 from byte 84, and joint indices from byte 96. The list gives 24
// numbers and the language zeroes the last three, which makes each joint index 0. The animation
// reads the positions again as its keys.
constexpr float kFlagNumbers[27] = {0, 0, 0, 1, 0, 0, 0, 1, 0, 1, 0, 0,
                                    0, 1, 0, 0, 0, 1, 0, 0, 0, 0, 1, 2};

// Copies the number's bytes as they lie in memory, which is the little-endian order GLB asks for
// only on a little-endian machine.
std::string Word(std::size_t value) {
  const auto word = static_cast<std::uint32_t>(value);
  return {reinterpret_cast<const char*>(&word), sizeof(word)};
}

class LoadingTest : public EngineTest {
 protected:
  LoadingTest() {
    resources::AddFolder(dataFolder());
    Open([] {});
  }

  Model& Load(const std::string& name, std::string json) {
    // GLB chunks must fill whole words of four bytes, and JSON is padded with spaces: 5 bytes
    // become 8. The numbers take 108 bytes and need no padding.
    json.resize((json.size() + 3) / 4 * 4, ' ');
    const std::string numbers(reinterpret_cast<const char*>(kFlagNumbers), sizeof(kFlagNumbers));
    // The length 4 is given for the second tag because its last byte is zero, where a plain
    // literal would end.
    const std::string chunks = Word(json.size()) + "JSON" + json + Word(numbers.size()) +
                               std::string("BIN\0", 4) + numbers;
    files::Write(files::InDataFolder(name + ".glb"),
                 "glTF" + Word(2) + Word(12 + chunks.size()) + chunks);
    return scene::Create(name).Add<Model>(name);
  }
};

TEST_F(LoadingTest, AModelArrivesMirroredWithItsCollidersAndClips) {
  const Model& flag = Load("Flag", std::string(kFlag));
  EXPECT_EQ(flag.object().Part("Bone").position(), Vec3(-1, 0, 0));
  EXPECT_EQ(flag.renderers().size(), 1u);
  const Object& wall = flag.object().Part("Wall");
  EXPECT_EQ(wall.layer(), 10);
  EXPECT_EQ(wall.tag(), "Wood");
  // The triangle spans 0 to 1 in x and y, so its box is centred on (0.5, 0.5, 0), and mirroring
  // turns x to -0.5. The wall is hidden, which leaves the cloth as the one renderer.
  EXPECT_EQ(wall.Require<BoxCollider>().center(), Vec3(-0.5f, 0.5f, 0));
  const SharedClip wave = flag.FindClip("Wave");
  ASSERT_TRUE(wave);
  EXPECT_EQ(wave->length, 2.0f);
  EXPECT_EQ(wave->wrap, Wrap::Loop);
  EXPECT_EQ(wave->positions.at(0).curve.Evaluate(1.0f), Vec3(-1, 0, 0));
}

TEST_F(LoadingTest, ASkinFollowsItsBoneAndKeepsItsFront) {
  app::SetScreenSize({64, 64});
  Object& bone = Load("Flag", std::string(kFlag)).object().Part("Bone");
  scene::Create("Camera", {0, 0, 4}, Euler(0, 180, 0)).Add<Camera>().clear = ClearMode::Color;
  EXPECT_EQ(render::Capture().At(32, 32), colors::kBlack);
  // With the bone at x = -1 the cloth hangs left of the origin and the middle stays black. Moved
  // here, its corners are (0.3, -0.3), (-0.7, -0.3) and (0.3, 0.7), which enclose the origin. Red
  // also proves that mirroring did not turn its front away.
  bone.SetPosition({0.3f, -0.3f, 0});
  EXPECT_EQ(render::Capture().At(32, 32), colors::kRed);
}

TEST_F(LoadingTest, ADamagedModelEndsTheGameNamingItsFile) {
  // In turn: more positions than the buffer holds, a node that is its own child, a joint that
  // names no node, and text that is not JSON.
  const std::pair<const char*, const char*> damages[] = {
      {R"("count": 3, "type": "VEC3")", R"("count": 3000, "type": "VEC3")"},
      {R"("name": "Bone",)", R"("children": [0],)"},
      {R"("joints": [0])", R"("joints": [7])"},
      {R"("scenes")", "scenes"}};
  int number = 0;
  for (const auto& [from, to] : damages) {
    const std::string name = std::to_string(++number);
    try {
      Load(name, strings::Replace(kFlag, from, to));
      ADD_FAILURE() << to << " was taken";
    } catch (const DamagedFile& error) {
      EXPECT_TRUE(strings::Contains(error.what(), files::InDataFolder(name + ".glb"))) << to;
    }
  }
}

TEST_F(LoadingTest, PicturesAreMeasuredWithoutADriverAndBadOnesRefused) {
  // An earlier test in the process may have started one; measuring must not.
  const std::string driver = render::DriverName();
  const std::string file = files::InDataFolder("Strip.png");
  render::Picture{8, 2, std::vector<std::uint8_t>(64, 255)}.Save(file);
  const std::string bytes = files::Read(file).value();
  EXPECT_EQ(Texture("Strip").size(), Vec2(8, 2));
  EXPECT_EQ(Texture::FromBytes(bytes).size(), Vec2(8, 2));
  EXPECT_FALSE(Texture::FromBytes(bytes, 4));
  // Forty bytes still hold the PNG signature and the header with the size, 33 bytes together, so a
  // readable size is not enough to be accepted.
  EXPECT_FALSE(Texture::FromBytes(bytes.substr(0, 40)));
  EXPECT_FALSE(Texture::Find("Absent"));
  EXPECT_EQ(render::DriverName(), driver);
}

TEST_F(LoadingTest, WhatASceneLeavesIsKeptForItsRetryAlone) {
  const auto save = [](int width) {
    render::Picture{width, 2, std::vector<std::uint8_t>(std::size_t{8} * width, 255)}.Save(
        files::InDataFolder("Strip.png"));
  };
  Vec2 seen;
  const auto build = [&seen] {
    const Texture strip("Strip");
    seen = strip.size();
    scene::Create("Holder").Add<MeshRenderer>(meshes::Quad(), Material{.texture = strip});
  };
  scene::Register("First", build);
  scene::Register("Second", build);
  save(8);
  Open("First");
  save(4);
  // The file is now 4 wide, but reopening the same scene still gives the 8 loaded before. Opening
  // another scene lets go of it and reads the file anew. Both scenes share one build function, so
  // only the name differs.
  Open("First");
  EXPECT_EQ(seen, Vec2(8, 2));
  Open("Second");
  EXPECT_EQ(seen, Vec2(4, 2));
}

TEST_F(LoadingTest, APictureComesInBlocksOnlyWhileTheyWereMadeFromItAndTheDriverTakesThem) {
  const render::Picture red{4, 4, std::vector<std::uint8_t>(64, 255)};
  const std::string file = files::InDataFolder("Wall.png");
  red.Save(file);
  BlockPicture blocks = BlockPicture::Encode(red.rgba, 4, 4, BlockPicture::Kind::Colour);
  blocks.source = StampOf(files::Read(file).value());
  files::Write(files::InDataFolder("Wall.ktx"), blocks.File());

  const auto decoded = [&](bool taken) {
    TextureData data{.path = "Wall"};
    const std::uint32_t formats[] = {blocks.format()};
    // The list stands for the formats that a driver takes, so both cases run without one. An empty
    // list makes the picture itself be decoded.
    data.Decode(taken ? formats : std::span<const std::uint32_t>());
    return data;
  };
  const TextureData taken = decoded(true);
  ASSERT_TRUE(taken.blocks);
  EXPECT_EQ(taken.blocks->levels, blocks.levels);
  EXPECT_TRUE(taken.pixels.empty());
  EXPECT_EQ(Vec2(taken.width, taken.height), Vec2(4, 4));
  // A driver without the format.
  EXPECT_EQ(decoded(false).pixels, red.rgba);

  // The picture replaced, as an artist would.
  render::Picture grey = red;
  // The blocks still carry the stamp of the old file, so they no longer count and the new grey is
  // read.
  grey.rgba.assign(64, 128);
  grey.Save(file);
  EXPECT_FALSE(decoded(true).blocks);
  EXPECT_EQ(decoded(true).pixels[0], 128);

  files::Write(files::InDataFolder("Wall.ktx"), "KTX");
  EXPECT_EQ(decoded(true).pixels[0], 128);
  EXPECT_TRUE(TakeErrors().empty());
}

/// One of the films that ship with the game.
std::string ShippedFilm() {
  // Both at and value throw when there is no film, so a test fails here and not later on an empty
  // path.
  return resources::Find(resources::List("Streaming", ".mp4").at(0), ".mp4").value();
}

TEST_F(LoadingTest, AFilmsPicturesLastAsLongAsItsSound) {
  constexpr int kRate = 22050;
  video::Film film(ShippedFilm());
  const std::vector<std::int16_t> sound = film.ReadSound(kRate);
  // Samples of all channels are counted together, hence the second division. With two channels,
  // 88200 samples would last 88200 / 22050 / 2 = 2 seconds.
  const float seconds = static_cast<float>(sound.size()) / kRate / video::Film::kChannels;
  ASSERT_GT(seconds, 1.0f);
  EXPECT_GT(std::ranges::max(sound), 1000);
  EXPECT_TRUE(film.AdvanceTo(seconds - 0.2f));
  EXPECT_GT(film.picture().width(), 0);
  EXPECT_FALSE(film.AdvanceTo(seconds + 0.2f));
}

TEST_F(LoadingTest, TheFilmDecodersAreLoadedOnlyWhileAFilmIsOpen) {
  // Searches the list of files mapped into this process, which Linux offers under this path. A
  // film left open elsewhere in the process would spoil the first check.
  const auto decodersLoaded = [] {
    std::ifstream maps("/proc/self/maps");
    const std::string all{std::istreambuf_iterator<char>(maps), {}};
    return all.find("/libavcodec.") != std::string::npos;
  };
  const std::string file = ShippedFilm();
  EXPECT_FALSE(decodersLoaded());
  auto first = std::make_unique<video::Film>(file);
  {
    const video::Film second(file);
    EXPECT_TRUE(decodersLoaded());
  }
  // Closing the second film must not unload what the first still uses; only the last one to close
  // does.
  EXPECT_TRUE(first->AdvanceTo(0.5f));
  first.reset();
  EXPECT_FALSE(decodersLoaded());
}

TEST_F(LoadingTest, AFilmThatCannotBeShownDoesNotHoldTheGame) {
  bool finished = false;
  video::Play("Absent", video::Skip::Never, [&] { finished = true; });
  // The callback has already run when Play returns, so whatever waits for the film goes on at
  // once.
  EXPECT_TRUE(finished);
  EXPECT_FALSE(app::Held());

  files::Write(files::InDataFolder("Noise.mp4"), "not a film");
  EXPECT_THROW(video::Film(files::InDataFolder("Noise.mp4")), std::runtime_error);
}

}  // namespace
}  // namespace engine
