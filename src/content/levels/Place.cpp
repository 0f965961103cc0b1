/*
 * Adds a place's model to the scene and lights it from the JSON file stored under the same path.
 * LoadPlace reads and parses that file, sets the global fog and sky through SetAir, and then
 * creates the sun and the lamps as children of the place. The small readers turn JSON values into
 * numbers, vectors and colors. A failure in any of these steps after the parse reaches the caller
 * as DamagedFile.
 */
#include "content/levels/Place.h"

#include "engine/core/Guard.h"
#include "engine/render/Billboard.h"
#include "engine/render/Environment.h"
#include "engine/render/Light.h"
#include "engine/render/Model.h"
#include "engine/storage/Files.h"
#include "engine/storage/Json.h"
#include "engine/storage/Resources.h"

namespace game {
namespace {

constexpr float kFloodlightAngle = 110.0f;
constexpr float kHaloStrength = 0.55f;
constexpr float kShadowStrength = 0.8f;

// A value that is not a number reads as 0.
float ReadNumber(const Value& value) { return static_cast<float>(value.AsDouble().value_or(0.0)); }

Vec3 ReadVector(const Value& value) {
  const std::vector<Value>& parts = value.items();
  // Fewer than three parts throw, which LoadPlace turns into its own error; further parts are
  // ignored.
  return {ReadNumber(parts.at(0)), ReadNumber(parts.at(1)), ReadNumber(parts.at(2))};
}

Color ReadColor(const Value& value) {
  const Vec3 channels = ReadVector(value);
  return {channels.x, channels.y, channels.z};
}

void SetAir(const Value& air) {
  Environment& scene = environment();
  scene.fog = true;
  scene.fogColor = ReadColor(air["fog"]);
  scene.fogStart = ReadNumber(air["fogStart"]);
  scene.fogEnd = ReadNumber(air["fogEnd"]);
  scene.zenith = scene.fogColor;
  scene.ambientSky = ReadColor(air["skyLight"]);
  scene.ambientGround = ReadColor(air["groundLight"]);
  // A place without a sky texture leaves the current one in the environment.
  if (const std::string sky = air["sky"].Text(); !sky.empty()) scene.sky = Texture(sky);
}

void BuildLamp(Object& parent, const Value& lamp) {
  Object& object = parent.AddChild("Lamp", ReadVector(lamp["position"]));
  const Color color = ReadColor(lamp["color"]);
  Light& light = object.Add<Light>(color, ReadNumber(lamp["range"]), ReadNumber(lamp["intensity"]));
  // The baked surfaces hold this light already and would otherwise get it twice.
  light.lightsBakedSurfaces = false;
  // A zero direction means a lamp that shines all round, and it keeps the default kind.
  if (const Vec3 direction = ReadVector(lamp["direction"]); direction != kZero) {
    light.kind = LightKind::Spot;
    light.spotAngle = kFloodlightAngle;
    object.SetRotation(LookRotation(direction));
  }
  if (const float halo = ReadNumber(lamp["halo"]); halo > 0.0f) {
    object.Add<Billboard>(Texture(), halo, Shading::Additive).color = color.Scaled(kHaloStrength);
  }
}

}  // namespace

Object& LoadPlace(Object& parent, std::string_view path) {
  Object& place = parent.AddChild("Place");
  place.Add<Model>(path);
  const std::optional<std::string> file = resources::Find(path, ".json");
  const std::optional<std::string> text = file ? files::Read(*file) : std::nullopt;
  // Each step runs only if the one before gave a value, so a missing file ends up as an empty
  // `air`.
  const std::optional<Value> air = text ? json::Parse(*text) : std::nullopt;
  try {
    if (!air) throw std::runtime_error(text ? "it does not parse" : "there is no such file");
    SetAir(*air);
    Object& sun = place.AddChild("Sun");
    // The file stores the direction towards the sun, but light travels the other way, hence the
    // minus.
    sun.SetRotation(LookRotation(-ReadVector((*air)["toSun"])));
    sun.Add<Light>(LightKind::Sun, ReadColor((*air)["sun"])).shadowStrength = kShadowStrength;
    Object& lamps = place.AddChild("Lamps");
    for (const Value& lamp : (*air)["lamps"].items()) BuildLamp(lamps, lamp);
  } catch (const std::exception& error) {
    // Whatever went wrong, the message names the file and the cause; if no file was found, the
    // expected name is used.
    throw DamagedFile(
        fmt::format("The light of the place {} cannot be read ({}); run ./play to "
                    "build it again",
                    file.value_or(std::string(path) + ".json"), error.what()));
  }
  return place;
}

}  // namespace game
