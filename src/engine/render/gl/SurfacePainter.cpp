/*
 * Paints a draw list's meshes and sprites, each with a build of one shader that has just the
 * features it needs. PaintSurfaces uploads the pictures first, then paints the solid part, the sky
 * and the see-through part in that order, so the list must arrive with its solid and cutout stages
 * in front. An item's feature bits pick the program, which gets the view's uniforms once per
 * painter, and the material's uniforms and driver state follow before the draw. Programs outlive
 * the call, but the record of prepared ones does not, because the next view may differ.
 */
#include "engine/render/gl/SurfacePainter.h"

#include <GLES3/gl3.h>

#include "engine/core/Time.h"
#include "engine/render/Environment.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ReflectionProbe.h"
#include "engine/render/gl/Geometry.h"
#include "engine/render/gl/Sky.h"
#include "engine/render/gl/Textures.h"

namespace engine::gl {
namespace {

using Item = DrawList::Item;
using Stage = DrawList::Stage;

/// What one build of Surface.glsl does; in the order of kFeatureNames.
enum Feature : unsigned {
  kLit = 1 << 0,
  kBaked = 1 << 1,
  kWater = 1 << 2,
  kTexture = 1 << 3,
  kLightmap = 1 << 4,
  kCutout = 1 << 5,
  kVertexLamps = 1 << 6,
  kPixelLamps = 1 << 7,
  kShadow = 1 << 8,
  kMirror = 1 << 9,
  kOneLamp = 1 << 10,
};
constexpr std::string_view kFeatureNames[] = {"LIT",      "BAKED",  "WATER",        "TEXTURE",
                                              "LIGHTMAP", "CUTOUT", "VERTEX_LAMPS", "PIXEL_LAMPS",
                                              "SHADOW",   "MIRROR", "ONE_LAMP"};
// Texture offset gained per second: after 10 seconds the water's picture has moved by (0.2, 0.12).
constexpr Vec2 kWaterDrift{0.02f, 0.012f};

// Builds a program when its set of bits is first asked for, and keeps it. Painter holds pointers
// to the results, which stay valid because a std::map does not move its entries as others are
// added.
Program& Variant(unsigned features) {
  static std::map<unsigned, Program> variants;
  if (const auto found = variants.find(features); found != variants.end()) return found->second;
  std::vector<std::string_view> defines;
  for (std::size_t i = 0; i < std::size(kFeatureNames); ++i) {
    // Bit i selects name i: kLit | kVertexLamps is 65, bits 0 and 6, and defines LIT and
    // VERTEX_LAMPS.
    if (features & (1u << i)) defines.push_back(kFeatureNames[i]);
  }
  return variants.try_emplace(features, "Surface", defines).first->second;
}

void SetLamps(Program& program, const Lighting::Selection& selection) {
  constexpr int kCount = Lighting::Selection::kCapacity;
  // The arrays are sent at full size, with zeros past the count, so that no lamp of an earlier
  // item lingers in the program.
  std::array<Vec4, kCount> places{};
  std::array<Vec4, kCount> cones{};
  std::array<Vec3, kCount> colors{};
  for (int i = 0; i < selection.count; ++i) {
    const Lighting::Lamp& lamp = *selection.lamps[i];
    // A range of 5 is stored as 0.04, which multiplied by a squared distance reaches 1 at the edge
    // of the range.
    places[i] = {lamp.position, 1.0f / (lamp.range * lamp.range)};
    cones[i] = {lamp.direction, lamp.coneCosine};
    colors[i] = lamp.color;
  }
  program.Set("uLampPlace", places);
  program.Set("uLampCone", cones);
  program.Set("uLampColor", colors);
}

void SetMirror(Program& program, const Item& item) {
  const Environment& air = environment();
  const ReflectionProbe* probe = ReflectionProbe::At(item.bounds.center());
  const float intensity = probe ? probe->intensity : 1.0f;
  // Water reflects only the fog's colour, so it binds no panorama, and Upload fetches none for it.
  if (item.material->shading == Shading::Water) {
    return program.Set("uMirror", Vec4(Rgb(air.fogColor) * intensity, 1.0f));
  }
  const bool own = probe && probe->panorama;
  // With neither a probe's panorama nor a sky, Bind uses a white pixel, and the fog's colour alone
  // tints the reflection.
  const Color tint = own ? colors::kWhite : (air.sky ? air.skyTint : air.fogColor);
  Bind(own ? probe->panorama : air.sky, Unit::Panorama, Edges::Repeat);
  program.Set("uMirror", Vec4(Rgb(tint) * intensity, item.material->reflectivity));
  // The yaw becomes a fraction of a full turn, so 90 degrees gives 0.25. A probe's own panorama is
  // not turned with the sky.
  program.Set("uSkyTurn", own ? 0.0f : air.skyYaw / 360.0f);
}

class Painter {
 public:
  Painter(const DrawList& list, const SunShadows& shadows) : list_(list), shadows_(shadows) {}

  void Paint(std::span<const Item> items) {
    // The sky may have been painted since the last call with another program, so the first item
    // must bind its own again.
    program_ = nullptr;
    for (std::size_t i = 0; i < items.size(); ++i) {
      const Item& item = items[i];
      if (item.renderer) {
        PaintMesh(item);
        continue;
      }
      sprites_.clear();
      // Gathers a run of sprites into one draw. For sprites at 4, 5 and 6 this stops at 7, and the
      // step back below lets the outer loop's increment land on 7 again.
      for (; i < items.size() && SameBatch(item, items[i]); ++i) {
        const auto first = list_.spriteVertices.begin() + items[i].section.firstIndex;
        sprites_.insert(sprites_.end(), first, first + items[i].section.indexCount);
      }
      --i;
      PaintSprites(item);
    }
    // Items in the Marks stage switch this on, and it must not leak into what is drawn next.
    glDisable(GL_POLYGON_OFFSET_FILL);
  }

 private:
  static bool SameBatch(const Item& a, const Item& b) {
    return !b.renderer && a.stage == b.stage && a.additiveSprite == b.additiveSprite &&
           *a.spriteTexture == *b.spriteTexture;
  }

  Program& Use(unsigned features) {
    Program& program = Variant(features);
    // The exchange records the new program and compares the old one, so a repeated program costs
    // no driver calls here.
    if (std::exchange(program_, &program) == &program) return program;
    program.Use();
    if (std::ranges::count(prepared_, &program) > 0) return program;
    prepared_.push_back(&program);
    program.Set("uViewProjection", list_.view.viewProjection);
    program.Set("uEye", list_.view.eye);
    program.Set("uToSun", list_.lighting.toSun);
    program.Set("uSunColor", list_.lighting.sunColor);
    program.Set("uAmbientSky", Rgb(environment().ambientSky));
    program.Set("uAmbientGround", Rgb(environment().ambientGround));
    program.Set("uTime", time::SinceSceneLoad());
    if (features & kShadow) shadows_.BindTo(program);
    return program;
  }

  void Apply(Program& program, const Material& material, Stage stage) const {
    const Environment& air = environment();
    const bool additive = material.shading == Shading::Additive;
    const bool solid = stage <= Stage::Cutout;
    const Vec2 drift = material.shading == Shading::Water ? kWaterDrift : Vec2();
    // The floor keeps the division below finite when the fog starts and ends at the same distance.
    const float depth = std::max(air.fogEnd - air.fogStart, 0.01f);
    program.Set("uColor", Vec4(Rgb(material.color), material.color.a));
    program.Set("uEmissive", Rgb(material.emissive));
    program.Set("uUvTransform",
                Vec4(material.tiling, material.offset + drift * time::SinceSceneLoad()));
    // Scale and offset for a distance: fog from 20 to 120 gives (0.01, -0.2), so 70 maps to 0.5.
    // Without fog both are zero.
    program.Set("uFogRange",
                list_.view.fog && material.fog ? Vec2(1.0f, -air.fogStart) / depth : Vec2());
    // Additive colour is added to what is behind it, so its fog is black; the fog's own colour
    // would brighten the picture.
    program.Set("uFogColor", additive ? kZero : Rgb(air.fogColor));
    SetBlending(solid ? Blending::Off : (additive ? Blending::Additive : Blending::Alpha));
    Enable(GL_CULL_FACE, !material.doubleSided);
    TestDepth(stage == Stage::OnTop);
    Enable(GL_POLYGON_OFFSET_FILL, stage == Stage::Marks);
    // A solid thing that is fading out still hides its own far side.
    glDepthMask(solid || (!additive && material.blend != Blend::Alpha));
  }

  // Chooses the shader build. Water gets no lamps, unlit and additive materials get at most a
  // texture and its cutout, and only baked surfaces in the Solid stage can take shadows or lamps
  // worked out per pixel.
  unsigned FeaturesOf(const Item& item, const Lighting::Selection& lamps) const {
    const Material& material = *item.material;
    unsigned features = material.texture ? +kTexture : 0;
    if (material.texture && material.blend == Blend::Cutout) features |= kCutout;
    if (material.shading == Shading::Water) return features | kWater;
    if (material.shading == Shading::Lit) {
      // Lamps cost little on a small mesh, and a second build of the shader would cost a hitch.
      return features | kLit | kVertexLamps | (material.reflectivity > 0.0f ? +kMirror : 0);
    }
    if (material.shading != Shading::Baked) return features;

    features |= material.lightmap ? kBaked | kLightmap : kBaked;
    if (item.stage == Stage::Solid && shadows_.Touch(item.bounds)) features |= kShadow;
    // A spot's pool of light is often smaller than the scenery's triangles.
    const bool spot = item.stage == Stage::Solid && lamps.count > 0 && lamps.lamps[0]->spot();
    if (!spot) return features | kVertexLamps;
    return features | kPixelLamps | (lamps.count == 1 ? +kOneLamp : 0);
  }

  void PaintMesh(const Item& item) {
    const Material& material = *item.material;
    const Object& object = item.renderer->object();
    const Lighting::Selection lamps =
        list_.lighting.LampsFor(item.bounds, object.layer(), material.shading == Shading::Baked);
    const unsigned features = FeaturesOf(item, lamps);
    Program& program = Use(features);
    Apply(program, material, item.stage);
    if (features & kTexture) Bind(material.texture, Unit::Texture, Edges::Repeat);
    if (features & kLightmap) Bind(material.lightmap, Unit::Lightmap, Edges::Clamp);
    if (features & kCutout) program.Set("uCutoff", material.cutoff);
    if (features & (kVertexLamps | kPixelLamps)) SetLamps(program, lamps);
    if (features & (kMirror | kWater)) SetMirror(program, item);
    const Vec3 scale = object.scale();
    // An odd number of negative axes turns the triangles inside out: (-1, 1, 1) does, while (-1,
    // -1, 1) is only a rotation.
    const bool mirrored = scale.x * scale.y * scale.z < 0.0f;
    // A flipped view reverses the winding too, so the two cancel out. Clockwise is the front
    // unless exactly one of them holds.
    glFrontFace(mirrored != list_.view.flipped ? GL_CCW : GL_CW);
    program.Set("uModel", Bind(*item.renderer));
    DrawIndexed(item.section);
  }

  // Draws the gathered vertices with the state of the run's first item, which SameBatch has
  // matched to the rest. The vertices are already in world space, hence the identity matrix.
  void PaintSprites(const Item& batch) {
    static const MeshBuffers buffers;
    Program& program = Use(kTexture);
    Apply(program,
          {.shading = batch.additiveSprite ? Shading::Additive : Shading::Unlit,
           .blend = Blend::Alpha,
           .doubleSided = true},
          batch.stage);
    // This has an effect only when Apply has enabled the offset, for Marks; negative values pull
    // them towards the viewer, off the surface they lie on.
    glPolygonOffset(-2.0f, -8.0f);
    Bind(*batch.spriteTexture, Unit::Texture, Edges::Clamp);
    program.Set("uModel", Mat4(1.0f));
    buffers.Stream(sprites_);
    DrawVertices(0, static_cast<int>(sprites_.size()));
  }

  const DrawList& list_;
  const SunShadows& shadows_;
  Program* program_ = nullptr;
  std::vector<Program*> prepared_;  ///< Those that have this view's uniforms.
  std::vector<Vertex> sprites_;
};

/// The pictures that painting the list binds, sent to the driver together.
void Upload(const DrawList& list, bool sky) {
  // The units and edges here must agree with those used when painting, because they decide whether
  // a picture is stored with smaller copies.
  const Environment& air = environment();
  Uploads uploads;
  for (const Item& item : list.items) {
    if (!item.renderer) {
      uploads.Add(*item.spriteTexture, Unit::Texture, Edges::Clamp);
      continue;
    }
    const Material& material = *item.material;
    uploads.Add(material.texture, Unit::Texture, Edges::Repeat);
    if (material.shading == Shading::Baked) {
      uploads.Add(material.lightmap, Unit::Lightmap, Edges::Clamp);
    } else if (material.shading == Shading::Lit && material.reflectivity > 0.0f) {
      const ReflectionProbe* probe = ReflectionProbe::At(item.bounds.center());
      uploads.Add(probe && probe->panorama ? probe->panorama : air.sky, Unit::Panorama,
                  Edges::Repeat);
    }
  }
  if (sky) uploads.Add(air.sky, Unit::Texture, Edges::Panorama);
  uploads.Send();
}

}  // namespace

void PaintSurfaces(const DrawList& list, const SunShadows& shadows, bool sky, Things things) {
  Upload(list, sky);
  // This is a binary search, which gives a wrong split if a see-through item comes before a solid
  // one.
  const auto blended = std::ranges::partition_point(
      list.items, [](const Item& item) { return item.stage <= Stage::Cutout; });
  // One painter serves both parts, so programs prepared for the solid things keep their view
  // uniforms for the rest.
  Painter painter(list, shadows);
  if (things != Things::Rest) painter.Paint({list.items.begin(), blended});
  if (sky) PaintSky(list.view);
  if (things != Things::Solid) painter.Paint({blended, list.items.end()});
  FlattenDepth(Flatten::No);
}

}  // namespace engine::gl
