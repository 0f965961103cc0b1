/*
 * Draws small scenes on a square screen and checks the colour of single pixels, with triangle
 * counts, draw lists and logged errors where colour alone cannot tell. The fixture opens an empty
 * scene with one camera on blue, and the tests fill it. A check projects a world point through
 * that camera, captures a frame and compares the pixel found there. Since a check draws a new
 * frame, the order of checks matters where a result depends on the frame before.
 */
#include <fmt/format.h>

#include <set>

#include "engine/core/Application.h"
#include "engine/render/Billboard.h"
#include "engine/render/BlockPicture.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraEffects.h"
#include "engine/render/DrawList.h"
#include "engine/render/Environment.h"
#include "engine/render/Light.h"
#include "engine/render/Line.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ReflectionProbe.h"
#include "engine/render/Render.h"
#include "engine/storage/Files.h"
#include "engine/storage/Resources.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using namespace colors;

constexpr int kSide = 96;

// Unlit surfaces reach the screen in their own colour, so a test can expect the colour it passed
// in.
Material Unlit(Color color) { return {.color = color, .shading = Shading::Unlit}; }

/// Red above green.
Texture TwoBands() {
  // Four rows of one pixel, the top row first. Each band is two rows deep, so a point a quarter of
  // the way down falls between two red rows and smoothing still gives pure red.
  const std::uint8_t pixels[] = {255, 0, 0, 255, 255, 0, 0, 255, 0, 255, 0, 255, 0, 255, 0, 255};
  return Texture::FromPixels(1, 4, pixels);
}

/// A camera at the origin, looking along z at a blue background.
class DrawingTest : public EngineTest {
 protected:
  DrawingTest() {
    app::SetScreenSize({kSide, kSide});
    Open([] {});
    camera = AddCamera();
  }

  static Camera& AddCamera() {
    Camera& added = scene::Create("Camera").Add<Camera>();
    added.clear = ClearMode::Color;
    added.background = kBlue;
    return added;
  }
  static MeshRenderer& AddQuad(Vec3 position, const Material& look, float side = 1.0f) {
    return scene::Create("Quad", position).Add<MeshRenderer>(meshes::Quad(Vec2(side)), look);
  }
  /// The colour drawn where the camera sees that point.
  Color At(Vec3 point) const {
    // The projection counts y from the bottom of the screen and the captured picture counts rows
    // from the top: y = 0 is read from row 95. Nothing here clamps the pixel, so the point must
    // lie within the view.
    const Vec3 pixel = camera->WorldToScreen(point);
    return render::Capture().At(Truncate(pixel.x), kSide - 1 - Truncate(pixel.y));
  }
  testing::AssertionResult Shows(Vec3 point, Color wanted) const {
    const Color seen = At(point);
    // The limit is on the distance between the colours as a whole, and alpha is left out. A byte
    // of 128 reads as 0.502 and passes for 0.5; a channel off by 0.1 fails.
    if (Length(Vec3(seen.r - wanted.r, seen.g - wanted.g, seen.b - wanted.b)) < 0.06f) {
      return testing::AssertionSuccess();
    }
    return testing::AssertionFailure() << "saw " << seen.r << ", " << seen.g << ", " << seen.b;
  }

  Handle<Camera> camera;
};

TEST_F(DrawingTest, ThingsAppearWhereTheCameraSaysAndTheRightWayUp) {
  camera->object().SetPosition({1, 1, -1}).SetEulerAngles({5, 10, 0});
  MeshRenderer& quad = AddQuad({2, 1, 3}, {.texture = TwoBands(), .shading = Shading::Unlit}, 2);
  EXPECT_TRUE(Shows({2, 1.5f, 3}, kRed));
  EXPECT_TRUE(Shows({2, 0.5f, 3}, kGreen));
  const Ray ray = camera->ScreenRay(camera->WorldToScreen({2, 1, 3}));
  EXPECT_LT(Distance(ray.At(Distance(ray.origin, {2, 1, 3})), {2, 1, 3}), 0.001f);

  // A negative scale reverses the winding of the triangles, yet the front must stay the front. The
  // half turn afterwards shows the back, which is not drawn, so the background appears.
  quad.object().SetLocalScale({-1, 1, 1});
  EXPECT_TRUE(Shows({2, 1.5f, 3}, kRed));
  quad.object().Turn({0, 180, 0});
  EXPECT_TRUE(Shows({2, 1.5f, 3}, kBlue));
}

TEST_F(DrawingTest, ADrawnPictureOrMeshLivesOnInTheDriver) {
  Texture bands = TwoBands();
  MeshRenderer& first = AddQuad({-1, 0, 4}, {.texture = bands, .shading = Shading::Unlit});
  EXPECT_TRUE(Shows({-1, 0.25f, 4}, kRed));
  // The check above has to come first, since drawing is what hands the vertices over and empties
  // the mesh.
  EXPECT_TRUE(first.mesh->vertices.empty());

  std::vector<std::uint8_t> green(16, 255);
  for (std::size_t i = 0; i < 4; ++i) green[i * 4] = green[i * 4 + 2] = 0;
  // Only the driver holds the rest of the picture, so a part cannot be written alone.
  EXPECT_THROW(bands.Write(0, 0, 1, 1, green), std::logic_error);

  // Another copy of the drawn mesh, and the picture written anew as a whole.
  scene::Create("Copy", {1, 0, 4}).Add<MeshRenderer>(first.mesh, first.sharedMaterial());
  // Allowed although the smaller write threw, because it covers all four rows. Both quads share
  // the texture, so both turn green.
  bands.Write(0, 0, 1, 4, green);
  EXPECT_TRUE(Shows({1, 0.25f, 4}, kGreen));
  EXPECT_TRUE(Shows({-1, -0.25f, 4}, kGreen));
}

TEST_F(DrawingTest, GreyPicturesKeepTheirShadeAndTheirAlpha) {
  resources::AddFolder(dataFolder());
  render::Picture{1, 1, {128, 128, 128, 255}}.Save(files::InDataFolder("Grey.png"));
  // White at alpha 128 over the blue background gives 0.5 in red and green, and 0.5 + 0.5 = 1 in
  // blue.
  render::Picture{1, 1, {255, 255, 255, 128}}.Save(files::InDataFolder("Veil.png"));
  AddQuad({-1, 0, 4}, {.texture = "Grey", .shading = Shading::Unlit});
  AddQuad({1, 0, 4}, {.texture = "Veil", .shading = Shading::Unlit, .blend = Blend::Alpha});
  EXPECT_TRUE(Shows({-1, 0, 4}, {0.5f, 0.5f, 0.5f}));
  EXPECT_TRUE(Shows({1, 0, 4}, {0.5f, 0.5f, 1.0f}));
}

TEST_F(DrawingTest, APictureIsDrawnFromItsBlocksOfEachKind) {
  resources::AddFolder(dataFolder());
  const auto bands = [](Color top, Color bottom) {
    render::Picture picture{4, 8};
    for (int i = 0; i < 32; ++i) {
      const Color color = i < 16 ? top : bottom;
      for (const float channel : {color.r, color.g, color.b, color.a}) {
        picture.rgba.push_back(static_cast<std::uint8_t>(std::lround(channel * 255)));
      }
    }
    return picture;
  };
  using Kind = BlockPicture::Kind;
  const Color grey{0.5f, 0.5f, 0.5f};
  const Color clearRed{1.0f, 0.0f, 0.0f, 0.5f};
  struct Case {
    Kind kind = Kind::Colour;
    Color top;
    Color bottom;
    Color seenAtTop;  ///< Over the blue background.
  };
  const Case cases[] = {{Kind::Colour, kGreen, kRed, kGreen},
                        {Kind::Grey, grey, kWhite, grey},
                        {Kind::Translucent, clearRed, kGreen, {0.5f, 0.0f, 0.5f}}};
  for (const Case& test : cases) {
    const std::string name = "Bands" + std::to_string(static_cast<int>(test.kind));
    const std::string file = files::InDataFolder(name + ".png");
    // The picture itself is black, a colour that no case expects. It is saved before the blocks
    // are stamped, because the stamp is taken from the bytes of this file.
    bands(kBlack, kBlack).Save(file);
    // Blocks of other colours, stamped as made from the picture, show which of the two is drawn.
    BlockPicture blocks = BlockPicture::Encode(bands(test.top, test.bottom).rgba, 4, 8, test.kind);
    blocks.source = StampOf(files::Read(file).value());
    files::Write(files::InDataFolder(name + ".ktx"), blocks.File());

    MeshRenderer& quad = AddQuad(
        {0, 0, 4}, {.texture = Texture(name), .shading = Shading::Unlit, .blend = Blend::Alpha});
    EXPECT_TRUE(Shows({0, 0.25f, 4}, test.seenAtTop)) << name;
    EXPECT_TRUE(Shows({0, -0.25f, 4}, test.bottom)) << name;
    quad.object().Destroy();
    Step();
  }
}

TEST_F(DrawingTest, PicturesFirstDrawnTogetherEachShowTheirOwnAndADamagedOneIsAnError) {
  // More than are decoded at once, so that some wait their turn.
  constexpr int kColumns = 6;
  constexpr int kRows = 4;
  resources::AddFolder(dataFolder());
  files::Write(files::InDataFolder("Damaged.png"), "\x89PNG\r\n\x1a\n not a picture");
  std::vector<std::pair<Vec3, Color>> shown;
  for (int i = 0; i < kColumns * kRows; ++i) {
    const std::string name = fmt::format("Tile{}", i);
    // Each of three levels of red, green and blue, counted in base 3.
    const auto level = [](int digit) { return static_cast<float>(digit % 3) * 0.4f + 0.1f; };
    // The levels are 0.1, 0.5 and 0.9. Tile 5 has the digits 2, 1, 0 and becomes (0.9, 0.5, 0.1).
    // The 24 tiles stay below the 27 combinations, so no two share a colour and a mix-up shows.
    const Color color{level(i), level(i / 3), level(i / 9)};
    const std::array<std::uint8_t, 4> bytes = ToBytes(color);
    render::Picture picture{8, 8};
    for (int j = 0; j < 64; ++j) {
      picture.rgba.insert(picture.rgba.end(), bytes.begin(), bytes.end());
    }
    picture.Save(files::InDataFolder(name + ".png"));
    const int column = i % kColumns;
    const int row = i / kColumns;
    const Vec3 at{(static_cast<float>(column) - 2.5f) * 0.6f,
                  (static_cast<float>(row) - 1.5f) * 0.6f, 4.0f};
    const bool damaged = i == 7;
    AddQuad(at, {.texture = damaged ? "Damaged" : name, .shading = Shading::Unlit}, 0.5f);
    shown.emplace_back(at, damaged ? kWhite : color);
  }
  for (const auto& [at, color] : shown) EXPECT_TRUE(Shows(at, color)) << at.x << ", " << at.y;
  // The damaged picture belongs to the scene in all of the captures above, yet it is reported
  // once.
  const std::vector<std::string> errors = TakeErrors();
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("\"Damaged\""), std::string::npos);
}

TEST_F(DrawingTest, AWhiteVeilFromTheProgramCanBeWrittenAgainInColour) {
  const std::vector<std::uint8_t> veil{255, 255, 255, 128};
  Texture picture = Texture::FromPixels(1, 1, veil);
  AddQuad({0, 0, 4}, {.texture = picture, .shading = Shading::Unlit, .blend = Blend::Alpha});
  EXPECT_TRUE(Shows({0, 0, 4}, {0.5f, 0.5f, 1.0f}));
  picture.Write(0, 0, 1, 1, std::vector<std::uint8_t>{255, 0, 0, 255});
  EXPECT_TRUE(Shows({0, 0, 4}, kRed));
}

TEST_F(DrawingTest, WhatCannotBeSeenIsNotSentToTheDriver) {
  // Each red quad is left out for a reason of its own: behind the camera, disabled, 5 away with a
  // limit of 4, or on a masked layer. The last three stand in front of the green one and would
  // hide it if drawn.
  AddQuad({0, 0, -5}, Unlit(kRed));
  AddQuad({0, 0, 5}, Unlit(kRed)).SetEnabled(false);
  AddQuad({0, 0, 5}, Unlit(kRed)).farthestDistance = 4.0f;
  AddQuad({0, 0, 5}, Unlit(kRed)).object().SetLayer(3);
  AddQuad({0, 0, 6}, Unlit(kGreen)).nearestDistance = 4.0f;
  camera->layers = ~MaskOf(3);
  EXPECT_TRUE(Shows({0, 0, 5}, kGreen));
  // Two triangles are the one green quad. The colour check alone would miss the quad behind the
  // camera.
  EXPECT_EQ(render::LastFrame().triangles, 2);
}

TEST_F(DrawingTest, AStandInTakesOverPastItsDistanceWithoutFlickeringAtTheEdge) {
  // A box gives way to a card at 10 m; the second card has no stand-in.
  scene::Create("Full", {0, 0, 10}).Add<MeshRenderer>(meshes::Box(), Unlit(kRed)).farthestDistance =
      10.0f;
  AddQuad({0, 0, 10}, Unlit(kGreen)).nearestDistance = 10.0f;
  AddQuad({1, 0, 10}, Unlit(kWhite));
  constexpr int kBox = 12;
  constexpr int kCard = 2;
  const struct {
    float distance;
    int triangles;
  } walk[] = {{9.5f, kBox}, {10.2f, kBox},   {10.6f, kCard}, {9.7f, kCard},
              {9.5f, kBox}, {100.0f, kCard}, {2.0f, kBox}};
  // The order of the walk matters, because near the edge the form shown depends on the one shown
  // before. Going out, the box is kept at 10.2 and given up by 10.6; coming back, the card is kept
  // at 9.7 and given up by 9.5. The second card adds its two triangles throughout, so the counts
  // are 14 and 4.
  for (const auto& step : walk) {
    camera->object().SetPosition({0, 0, 10.0f - step.distance});
    render::Capture();
    EXPECT_EQ(render::LastFrame().triangles, step.triangles + kCard) << "at " << step.distance;
  }
}

TEST_F(DrawingTest, WhileAFormIsDrawnItsStandInCastsItsShadow) {
  MeshRenderer& full =
      scene::Create("Full", {0, 0, 5}).Add<MeshRenderer>(meshes::Box(), Material{});
  MeshRenderer& plain =
      scene::Create("Plain", {0, 0, 5}).Add<MeshRenderer>(meshes::Box(), Material{});
  // One limit serves both: the full form is drawn within 10, the plain one past it. The camera is
  // 5 away at first and 25 away after its move.
  full.farthestDistance = plain.nearestDistance = 10.0f;
  full.standIn = plain;
  Step();
  const auto gather = [this] {
    DrawList list(View(*camera, false));
    list.shadowReach = 50.0f;
    list.Gather();
    return list;
  };
  const auto drawnBy = [](const std::vector<DrawList::Item>& items) {
    std::set<const MeshRenderer*> renderers;
    for (const DrawList::Item& item : items) renderers.insert(item.renderer);
    return renderers;
  };
  DrawList near = gather();
  EXPECT_EQ(drawnBy(near.items), std::set<const MeshRenderer*>{&full});
  // The plain form casts although it is not drawn here, and the full one must be missing, or both
  // would cast.
  EXPECT_EQ(drawnBy(near.casters), std::set<const MeshRenderer*>{&plain});

  camera->object().SetPosition({0, 0, -20});
  DrawList far = gather();
  EXPECT_EQ(drawnBy(far.items), std::set<const MeshRenderer*>{&plain});
  EXPECT_EQ(drawnBy(far.casters), std::set<const MeshRenderer*>{&plain});

  // A form kept out of the sun keeps its stand-in out as well.
  camera->object().SetPosition(kZero);
  full.castsShadow = plain.castsShadow = false;
  EXPECT_TRUE(gather().casters.empty());
}

TEST_F(DrawingTest, FadingOneCopyLeavesTheOthersAndBlendsFromBackToFront) {
  MeshRenderer& faded = AddQuad({-1, 0, 4}, Unlit(kRed));
  AddQuad({1, 0, 4}, {}).SetMaterial(faded.sharedMaterial());
  faded.SetAlpha(0.5f);
  // At 5 units, -1.25 falls on the same pixel as -1 at 4 units. Green over blue gives (0, 0.5,
  // 0.5), then red over that (0.5, 0.25, 0.25). Drawn in the order of creation, the result would
  // be (0.25, 0.5, 0.25).
  AddQuad({-1.25f, 0, 5}, Unlit(kGreen.WithAlpha(0.5f)));
  EXPECT_TRUE(Shows({1, 0, 4}, kRed));
  EXPECT_TRUE(Shows({-1, 0, 4}, {0.5f, 0.25f, 0.25f}));
}

TEST_F(DrawingTest, ALaterCameraDrawsOverAnEarlierAndATargetStaysUpright) {
  AddQuad({0, 0, 2}, Unlit(kWhite), 2);
  AddQuad({0, 0, 4}, {.texture = TwoBands(), .shading = Shading::Unlit}, 4).object().SetLayer(1);
  camera->layers = MaskOf(0);
  Camera& second = AddCamera();
  second.layers = MaskOf(1);
  second.order = 1;
  // Only depth is cleared, so the farther bands win over the white quad. Being 4 wide at 4 units,
  // they cover the same pixels as the white quad, 2 wide at 2 units.
  second.clear = ClearMode::Depth;
  EXPECT_TRUE(Shows({0, 0.5f, 2}, kRed));

  // With a target, the second camera no longer draws on the screen, and the white quad reappears.
  second.target = Texture::Target(32, 32);
  second.clear = ClearMode::Color;
  EXPECT_TRUE(Shows({0, 0.5f, 2}, kWhite));
  AddQuad({0, 0, 1}, {.texture = second.target, .shading = Shading::Unlit});
  EXPECT_TRUE(Shows({0, 0.25f, 1}, kRed));
}

TEST_F(DrawingTest, ACameraDrawnOverAnotherHidesAllOfItEvenWhatShowsThroughWalls) {
  camera->layers = MaskOf(0);
  AddQuad({0, 0, 2}, Unlit(kWhite), 2);
  Material seenThrough = Unlit(kRed);
  seenThrough.onTop = true;
  AddQuad({0, 0, 3}, seenThrough, 4);
  Camera& over = AddCamera();
  over.layers = MaskOf(1);
  over.order = 1;
  over.clear = ClearMode::Depth;
  AddQuad({0, 0, 4}, Unlit(kGreen)).object().SetLayer(1);
  AddQuad({0, 0, 3.5f},
          {.color = {1, 1, 1, 0.5f}, .shading = Shading::Unlit, .blend = Blend::Alpha}, 2)
      .object()
      .SetLayer(1);
  // Its solid things come first, yet its veil still falls over the view below as well.
  EXPECT_TRUE(Shows({0, 0, 2}, {0.5f, 1.0f, 0.5f}));
  // The ray through 0.4 at 2 units reaches 0.7 at 3.5, inside the veil, and 0.8 at 4, past the
  // green quad's edge at 0.5. So the veil falls on the red from the camera below, which gives (1,
  // 0.5, 0.5).
  EXPECT_TRUE(Shows({0, 0.4f, 2}, {1.0f, 0.5f, 0.5f}));
}

TEST_F(DrawingTest, FogAndSkyBelongToOneScene) {
  environment() = {.fog = true, .fogColor = kWhite, .fogStart = 0, .fogEnd = 10, .sky = TwoBands()};
  camera->clear = ClearMode::Sky;
  camera->fieldOfView = 120.0f;
  AddQuad({0, 0, 5}, Unlit(kBlack), 2);
  EXPECT_TRUE(Shows({0, 0, 5}, kGrey));
  EXPECT_TRUE(Shows({0, 1, 1}, kRed));
  // Below the horizon the fog hides the sky's green band. Both sky points are 45 degrees off the
  // axis, within the 60 degrees that the widened view reaches to each side.
  EXPECT_TRUE(Shows({0, -1, 1}, kWhite));
  Open([] {});
  EXPECT_FALSE(environment().fog);
}

TEST_F(DrawingTest, LightsReachWhatTheyShould) {
  environment().SetAmbient(kBlack);
  AddQuad({-1, 0, 4}, {});
  // A baked surface comes out at twice its colour, so half grey shows as grey, and the sun adds
  // nothing to it.
  AddQuad({1, 0, 4}, {.color = kGrey.Scaled(0.5f), .shading = Shading::Baked});
  scene::Create("Sun").Add<Light>(LightKind::Sun, kRed);
  EXPECT_TRUE(Shows({-1, 0, 4}, kRed));
  EXPECT_TRUE(Shows({1, 0, 4}, kGrey));

  Light& lamp = scene::Create("Lamp", {1, 0, 2}).Add<Light>(kGreen, 10.0f, 2.0f);
  EXPECT_GT(At({1, 0, 4}).g, 0.7f);
  lamp.kind = LightKind::Spot;
  // At 2 units from the lamp, (1.4, 0.4) lies 0.57 off the axis, about 16 degrees. It stays unlit,
  // so the angle spans the whole cone, 8 degrees to each side.
  lamp.spotAngle = 16.0f;
  EXPECT_GT(At({1, 0, 4}).g, 0.7f);
  EXPECT_TRUE(Shows({1.4f, 0.4f, 4}, kGrey));
  EXPECT_TRUE(Shows({-1, 0, 4}, kRed));
  lamp.lightsBakedSurfaces = false;
  EXPECT_TRUE(Shows({1, 0, 4}, kGrey));
}

TEST_F(DrawingTest, SpotsThatLookAwayLeaveRoomForOnesThatLight) {
  environment().SetAmbient(kBlack);
  AddQuad({0, 0, 4}, {.color = kGrey.Scaled(0.5f), .shading = Shading::Baked});
  const auto spot = [](Vec3 at, Vec3 facing, Color color) -> Light& {
    Light& light = scene::Create("Spot", at, LookRotation(facing)).Add<Light>(color, 10.0f, 4.0f);
    light.kind = LightKind::Spot;
    light.spotAngle = 30.0f;
    return light;
  };
  // Nearer and brighter than the one that lights the quad, but turned away from it.
  for (const float side : {-1.5f, 1.5f}) spot({side, 0, 3.5f}, -kForward, kWhite);
  spot({0, 0, 2}, kForward, kGreen);
  // The baked quad shows about 0.5 by itself, so more than 0.7 needs a spot that reaches it, and
  // red below 0.6 means that the white ones add next to nothing.
  EXPECT_GT(At({0, 0, 4}).g, 0.7f);
  EXPECT_LT(At({0, 0, 4}).r, 0.6f);
  spot({0, 0.2f, 2}, kForward, kRed);
  EXPECT_GT(At({0, 0, 4}).r, 0.7f);
  EXPECT_GT(At({0, 0, 4}).g, 0.7f);
}

TEST_F(DrawingTest, TheSunCastsShadowsOnHighQualityOnly) {
  camera->object().SetPosition({0, 4, -4}).LookAt(kZero);
  // These angles send the light down at 45 degrees towards positive x. From the box at (-1, 2, 0)
  // the shadow falls at (1, 0, 0), and the ground right below the box stays lit.
  scene::Create("Sun", kZero, Euler(45, 90, 0)).Add<Light>(LightKind::Sun, kWhite);
  scene::Create("Ground").Add<MeshRenderer>(meshes::Plane({50, 50}),
                                            Material{.color = kGrey, .shading = Shading::Baked});
  scene::Create("Box", {-1, 2, 0}).Add<MeshRenderer>(meshes::Box(), Material{});
  EXPECT_LT(At({1, 0, 0}).r, 0.7f);
  EXPECT_TRUE(Shows({-1, 0, 0}, kWhite));
  render::SetQuality(render::kLowQuality);
  EXPECT_TRUE(Shows({1, 0, 0}, kWhite));
}

TEST_F(DrawingTest, AReflectiveSurfaceMirrorsItsProbe) {
  AddQuad({0, 0, 4}, {.color = kBlack, .reflectivity = 1.0f});
  // A panorama of one pixel looks the same in all directions, so the result does not hang on the
  // angle of reflection.
  const std::uint8_t red[] = {255, 0, 0, 255};
  scene::Create("Probe").Add<ReflectionProbe>().panorama = Texture::FromPixels(1, 1, red);
  EXPECT_TRUE(Shows({0, 0, 4}, kRed.Scaled(0.4f)));
}

TEST_F(DrawingTest, EffectsWorkOnlyWhileEnabled) {
  camera->background = kGrey.Scaled(0.3f);
  auto& vision = camera->object().Add<NightVision>();
  vision.noise = 0.0f;
  vision.gain = 3.5f;
  EXPECT_GT(At(kForward).g, 0.5f);
  EXPECT_LT(At(kForward).r, 0.3f);
  vision.SetEnabled(false);

  auto& blur = camera->object().Add<MotionBlur>();
  blur.amount = 0.5f;
  camera->background = kRed;
  Step();
  EXPECT_TRUE(Shows(kForward, kRed));
  // The blur mixes half of the previous frame into the new one, and a check captures a frame.
  // Another capture between the red check and the next one would leave less red.
  camera->background = kGreen;
  EXPECT_TRUE(Shows(kForward, {0.5f, 0.5f, 0.0f}));
  blur.SetEnabled(false);
  EXPECT_TRUE(Shows(kForward, kGreen));
}

TEST_F(DrawingTest, ADecalShowsOnTheSurfaceThatItLiesIn) {
  AddQuad({0, 0, 4}, Unlit(kWhite), 4);
  // A decal lies flat in its own x and z axes. The turn by -90 degrees makes it face the camera
  // with its z axis pointing up, at the very depth of the quad.
  auto& mark = scene::Create("Mark", {0, 0, 4}, Euler(-90, 0, 0)).Add<Decal>(TwoBands(), 2.0f);
  mark.shading = Shading::Unlit;
  EXPECT_TRUE(Shows({0, 0.5f, 4}, kRed));
}

TEST_F(DrawingTest, ABurstFliesDiesAndTakesItsObject) {
  const Handle<ParticleSystem> puff =
      scene::Create("Puff", {0, 0, 4}, Euler(0, 90, 0)).Add<ParticleSystem>();
  puff->bursts = {{0.0f, 5}};
  puff->coneAngle = 0.0f;
  puff->duration = 0.1f;
  puff->lifetime = 1.5f;
  puff->color = kRed;
  puff->destroyWhenDone = true;
  // The turn by 90 degrees sends the particles along x, and a cone of 0 keeps them together. At
  // 1.6 seconds they have outlived their 1.5 and the object goes too, hence the handle instead of
  // a reference.
  StepFor(1.0f);
  EXPECT_EQ(puff->particleCount(), 5);
  EXPECT_TRUE(Shows({1, 0, 4}, kRed));
  EXPECT_TRUE(Shows({0, 0, 4}, kBlue));
  StepFor(0.6f);
  EXPECT_FALSE(puff);
}

TEST_F(DrawingTest, ATrailFollowsItsObjectAndRunsOut) {
  auto& trail = scene::Create("Tracer", {-2, 0, 4}).Add<Trail>();
  trail.startWidth = trail.endWidth = 1.0f;
  trail.startColor = trail.endColor = kRed;
  // This step marks where the trail begins. The object then jumps from -2 to 2, so the trail spans
  // the middle, and its red is added to the blue behind it: (1, 0, 1).
  Step();
  trail.object().Move({4, 0, 0});
  Step();
  EXPECT_TRUE(Shows({0, 0, 4}, {1.0f, 0.0f, 1.0f}));
  StepFor(trail.time + 0.1f);
  EXPECT_TRUE(Shows({0, 0, 4}, kBlue));
}

TEST_F(DrawingTest, TheMainCameraIsFoundWhileDisabled) {
  // An untagged camera is not taken as the main one, even when it is the only one.
  EXPECT_EQ(Camera::Main(), nullptr);
  camera->object().SetTag(Camera::kMainTag);
  camera->SetEnabled(false);
  EXPECT_EQ(Camera::Main(), camera.get());
}

}  // namespace
}  // namespace engine
