/*
 * Computes baked light as the sum of three parts: ambient light scaled by openness, sun, and
 * lamps, the last two tested for shadow by the tracer. Shade writes the light from At into the
 * vertex colours of a mesh. LightGround works out the same parts for a whole terrain texture, with
 * ambient light on a coarser grid. After construction the object is only read, through const
 * methods.
 */
#include "bake/places/builder/Lighting.h"

#include <map>

namespace bake {
namespace {

constexpr float kSunReach = 120.0f;
constexpr float kSkyReach = 7.0f;
constexpr int kSkyRays = 10;
/// The share of the ambient light that finds its way even into corners.
constexpr float kLeastAmbient = 0.54f;
constexpr float kSurfaceOffset = 0.05f;
/// A lamp's own housing, within this distance, casts no shadow.
constexpr float kLampRadius = 0.45f;
/// The sky's light changes slowly, so the ground samples it this many times more coarsely.
constexpr int kSkyCoarseness = 3;

// With a wrap of 0.45, a surface edge-on to the light still gets 0.45 / 1.45 = 0.31, and light
// ends where the dot product reaches -0.45.
float Facing(Vec3 normal, Vec3 toLight, float wrap) {
  return Clamp01((Dot(normal, toLight) + wrap) / (1.0f + wrap));
}

}  // namespace

Lighting::Lighting(const Air& air, std::vector<Lamp> lamps, Tracer tracer, const Terrain* terrain)
    : air_(air),
      toSun_(air.ToSun()),
      lamps_(std::move(lamps)),
      tracer_(std::move(tracer)),
      terrain_(terrain) {
  // The tracer is built here, once, before any of the queries below.
  tracer_.Build();
}

Vec3 Lighting::Ambient(Vec3 normal, float openness) const {
  // The blend leans towards the sky: a wall gets 0.6 of the way from ground light to sky light,
  // and a downward face 0.1.
  return ToVector(Lerp(air_.groundLight, air_.skyLight, normal.y * 0.5f + 0.6f)) *
         Lerp(kLeastAmbient, 1.0f, openness);
}

Vec3 Lighting::Sun(Vec3 point, Vec3 normal, float wrap, bool dappled) const {
  const float facing = Facing(normal, toSun_, wrap);
  // Surfaces turned away, and airs with a black sun, skip the cost of tracing.
  if (facing <= 0.0f || air_.sun == colors::kBlack) return kZero;
  float seen = tracer_.Visibility(point, toSun_, kSunReach);
  // Partial shade is broken into noisy spots of light and dark. Full sun and full shadow are left
  // as they are.
  if (dappled && seen > 0.0f && seen < 1.0f) {
    seen =
        Lerp(seen, Ramp(-0.2f, 0.2f, Noise(OnMap(point) * 1.1f, 12) + (seen - 0.5f) * 1.7f), 0.8f);
  }
  return ToVector(air_.sun) * facing * seen;
}

Vec3 Lighting::Lamps(Vec3 point, Vec3 normal, float wrap) const {
  Vec3 sum = kZero;
  for (const Lamp& lamp : lamps_) {
    if (SqrLength(lamp.position - point) >= lamp.range * lamp.range) continue;
    // The small addition keeps the division below from failing when the point is at the lamp
    // itself.
    const float distance = Distance(lamp.position, point) + 1e-4f;
    const Vec3 toLamp = (lamp.position - point) / distance;
    const float fade = 1.0f - distance / lamp.range;
    float strength =
        2.2f * lamp.intensity * fade * fade * Facing(normal, toLamp, std::max(wrap, 0.6f));
    // A zero direction shines all round. Otherwise the beam is full within about 32 degrees of its
    // axis, where the cosine is 0.85, and gone at 60.
    if (lamp.direction != kZero)
      strength *= Ramp(0.5f, 0.85f, -Dot(toLamp, Normalized(lamp.direction)));
    if (strength < 0.004f) continue;
    // A little always arrives, standing in for what bounces around corners.
    const float seen = Lerp(0.12f, 1.0f, tracer_.Visibility(point, toLamp, distance - kLampRadius));
    sum += ToVector(lamp.color) * strength * seen;
  }
  // Softens strong light so that overlapping lamps don't burn out: a red sum of 1 is divided by
  // 1.3, one of 10 by 4. Using one divisor for the three channels keeps the hue.
  return sum / (1.0f + 0.3f * sum.x);
}

Vec3 Lighting::At(Vec3 point, Vec3 normal, float wrap, float spin) const {
  // Lifted off the surface, so that rays don't start inside the face being lit.
  point += normal * kSurfaceOffset;
  if (terrain_) {
    // Footings are sunk into the ground, and take the light of where they come out.
    const float lowest = terrain_->Height(OnMap(point)) + kSurfaceOffset;
    if (point.y < lowest && point.y > lowest - 2.0f && terrain_->Has(OnMap(point)))
      point.y = lowest;
  }
  const float openness = tracer_.Openness(point, normal, kSkyReach, kSkyRays, spin);
  return Ambient(normal, Lerp(openness, 1.0f, wrap)) + Sun(point, normal, wrap, false) +
         Lamps(point, normal, wrap);
}

void Lighting::Shade(Mesh& mesh, const Finish& finish) const {
  const bool leafy = finish.opacity < 1.0f;
  // Vertices that share a position and normal are traced once, and so also match in colour. The
  // first triangle to reach a corner decides the light for the rest.
  std::map<std::array<float, 6>, Vec3> known;
  for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
    Vertex& vertex = mesh.vertices[i];
    // Leaf cards get normals bent upwards, which evens out the light between cards that face
    // different ways. The change stays in the mesh.
    if (finish.cutout) vertex.normal = Normalized(vertex.normal * 0.6f + kUp);
    const Vec3 p = vertex.position, n = vertex.normal;
    const auto [entry, isNew] = known.try_emplace({p.x, p.y, p.z, n.x, n.y, n.z});
    if (isNew) {
      // Corners are often buried in a neighbouring part, so they are lit from a little way in.
      const Vertex* face = &mesh.vertices[i - i % 3];
      const Vec3 centre = (face[0].position + face[1].position + face[2].position) / 3.0f;
      entry->second =
          leafy ? At(p + n * 0.3f, n, 0.45f) : At(MoveTowards(p, centre, 0.3f), n, 0.15f);
    }
    vertex.color = vertex.color * ToColor(entry->second * kNeutral);
  }
}

// Needs a terrain, though the constructor accepts null.
Image Lighting::LightGround() const {
  const auto fill = [&](int size, const std::function<Color(Vec3, Vec3, int, int)>& shade) {
    Image image(size, size);
    ParallelFor(size, [&](int y) {
      for (int x = 0; x < size; ++x) {
        const Vec2 point = terrain_->FromUv((Vec2(x, y) + 0.5f) / static_cast<float>(size));
        image.At(x, y) =
            shade(terrain_->At(point) + kUp * kSurfaceOffset, terrain_->Normal(point), x, y);
      }
    });
    return image.Blur(1);
  };
  const Image ambient =
      fill(Terrain::kTexels / kSkyCoarseness, [&](Vec3 point, Vec3 normal, int x, int y) {
        return ToColor(
            Ambient(normal, tracer_.Openness(point, normal, kSkyReach, kSkyRays, Hash(x, y))));
      });
  Image light = fill(Terrain::kTexels, [&](Vec3 point, Vec3 normal, int, int) {
    return ToColor(Sun(point, normal, 0.0f, true) + Lamps(point, normal, 0.0f));
  });
  // The terrain's own colours are multiplied in here, so the result holds lit colours and not
  // light alone.
  return light.Apply([&](Vec2 uv, Color direct) {
    return terrain_->colors().Sample(uv) * ToColor(ToVector(direct) + ToVector(ambient.Sample(uv)));
  });
}

}  // namespace bake
