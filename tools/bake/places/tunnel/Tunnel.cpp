/*
 * Lays out the mine and bakes it as one recipe. The tables in Galleries and Rooms are the base:
 * Plan joins their outlines into the walkable area, Headroom takes the highest roof over a point,
 * and LieOfTheLand gives the floor's height. ShapeFloor builds the terrain from these; Layout then
 * lays the rails, furnishes the rooms, timbers and lights the galleries, scatters stones and puts
 * the rock in last. Timber sets and gallery lamps follow a changed gallery by themselves, but
 * kRails, the cover and the props have coordinates of their own.
 */
#include "bake/places/tunnel/Tunnel.h"

#include "bake/places/highlands/Cavern.h"
#include "bake/places/highlands/Works.h"
#include "bake/places/scenery/Nature.h"

namespace bake::tunnel {
namespace {

constexpr Ground kFloor{"Gravel", Color::Hex(0x7C7268), Color::Hex(0x6C6258), "Stone"};
constexpr Ground kTrodden{"Soil", Color::Hex(0x6E6052), Color::Hex(0x7A6A58)};
constexpr Ground kYard{"Gravel", Color::Hex(0x8C8478), Color::Hex(0x7C766A), "Stone"};

constexpr float kTimberStep = 3.6f;
constexpr float kLampSpacing = 7.0f;
/// The lamps hang this far to the left of a gallery's middle, clear of the caps' braces.
constexpr float kLampOffset = 1.3f;

/// The rails run from the cutting up the adit and through the hub to the great hall, with a
/// branch into the old workings.
const std::vector<Path> kRails = {{{0.6f, -56},
                                   {0.6f, -30},
                                   {-1.9f, -16},
                                   {0.6f, -3},
                                   {6, 4.4f},
                                   {18, 3.6f},
                                   {30, 8.5f},
                                   {31, 18},
                                   {30, 25}},
                                  {{-6, 4.8f}, {-18, 6.1f}, {-30.5f, 6.2f}, {-32.5f, 20}}};

Vec2 Along(Vec2 from, Vec2 to) { return Normalized(to - from); }
Vec2 LeftOf(Vec2 direction) { return {-direction.y, direction.x}; }
float YawOf(Vec2 direction) { return Yaw(AtHeight(direction, 0.0f)); }

bool InRoom(Vec2 point, float margin) {
  // An area gives a signed distance, negative inside, so a margin of 1.5 also takes in points up
  // to 1.5 m outside a room.
  return std::ranges::any_of(Rooms(), [&](const Room& room) { return room.area(point) < margin; });
}

/// Calls `use` at points `step` apart along each leg of a path, with the leg's direction.
void Walk(const Path& path, float step, const std::function<void(Vec2, Vec2)>& use) {
  for (std::size_t i = 1; i < path.size(); ++i) {
    const Vec2 from = path[i - 1], to = path[i];
    // Rounded down, so on a leg at least one step long the real gaps are the step or wider: 14 m
    // by 3.6 gives 3 points, 4.67 m apart. A shorter leg still gets one point, in its middle.
    const int count = std::max(1, static_cast<int>(Distance(from, to) / step));
    for (int n = 0; n < count; ++n) use(Lerp(from, to, (n + 0.5f) / count), Along(from, to));
  }
}

Terrain ShapeFloor() {
  Terrain floor(128.0f, LieOfTheLand, kFloor);
  // The damp below is measured from this outline: before the noise widens or narrows it, the band
  // covers distances from -1.3 to 0.1, so nearly all of it lies inside the walls.
  const Area plan = Plan();
  floor.Limit(plan, 6.0f);
  floor.Paint(Ragged(Rectangle(kCutting, {15, 17}), 1.0f), kYard, 1.5f);
  for (const Path& rails : kRails) {
    floor.Paint(Ragged(Strip(rails, 2.6f), 0.4f), kTrodden, 0.8f);
    floor.Stain(Strip(rails, 1.5f), Color::Hex(0x3A322C, 0.45f), 0.4f);
  }
  // Damp along the foot of the walls, and spills of ore.
  floor.Stain([&](Vec2 p) { return std::abs(plan(p) + 0.6f) - 0.7f - 0.5f * Noise(p / 3.0f, 2); },
              Color::Hex(0x2C2824, 0.5f), 0.6f);
  for (const Vec2& spill : Path{{-20, 7}, {14, 4}, {29, 31}, {-42, 25}, {1, -36}}) {
    floor.Stain(Ragged(Circle(spill, 1.6f), 0.7f), Color::Hex(0x4A4038, 0.7f), 0.8f);
  }
  return floor;
}

void Timber(Place& place) {
  for (const Gallery& gallery : Galleries()) {
    if (!gallery.timbered) continue;
    Walk(gallery.path, kTimberStep, [&](Vec2 point, Vec2 direction) {
      // Keeps the sets out of the rooms and their mouths. The adit's first point, at y = -41.67,
      // lies inside the cutting, whose edge is at -41.5, and is dropped; the next, at -37, is
      // kept.
      if (InRoom(point, 1.5f)) return;
      PutTimber(place, Timbering(gallery.width - 0.7f, gallery.headroom - 0.75f), point,
                YawOf(direction));
    });
  }
}

void LightGalleries(Place& place) {
  for (const Gallery& gallery : Galleries()) {
    for (std::size_t i = 1; i < gallery.path.size(); ++i) {
      const Vec2 from = gallery.path[i - 1], to = gallery.path[i];
      const Vec2 side = LeftOf(Along(from, to)) * kLampOffset;
      const auto hook = [&](Vec2 point) {
        return place.At(point + side) + kUp * (gallery.headroom - 0.8f);
      };
      HangLamps(place, hook(from), hook(to), kLampSpacing);
    }
  }
}

void LayRails(Place& place) {
  for (const Path& rails : kRails) place.Run(rails, 4.0f, Rails);
}

void Scatter(Place& place) {
  const Terrain& floor = place.terrain();
  const auto rubble = [](int seed) {
    return Boulder({0.9f, 0.6f, 0.8f}, seed, kRockColor, kRockColor.Scaled(0.9f));
  };
  const auto slab = [](int seed) {
    return Boulder({2.2f, 1.4f, 1.8f}, seed, kRockColor, kRockColor.Scaled(1.1f));
  };
  place.Scatter({.pieces = Several(5, rubble),
                 .spacing = 2.6f,
                 .clearance = 0.6f,
                 .scale = {0.3f, 1.0f},
                 .maxSlope = 60.0f,
                 .variety = 0.05f,
                 .density = [&](Vec2 p) {
                   const float out = floor.Beyond(p);
                   return out > -1.4f && out < -0.2f ? 0.5f : 0.03f;
                 }});
  place.Scatter({.pieces = Several(3, slab),
                 .spacing = 9.0f,
                 .clearance = 1.5f,
                 .claim = 1.0f,
                 .scale = {0.6f, 1.1f},
                 .variety = 0.04f,
                 .density = [&](Vec2 p) {
                   const float out = floor.Beyond(p);
                   return out > -1.2f && out < -0.5f && !InRoom(p, 0.0f) ? 0.45f : 0.0f;
                 }});
  place.Scatter({.pieces = {Tuft().Tint(Color::Hex(0x8C8C70))},
                 .spacing = 2.2f,
                 .clearance = 0.3f,
                 .density = [&](Vec2 p) {
                   // Adding 3 to y shifts the patch 3 m south: the tufts grow from y = -59 to -47,
                   // short of the portal at -42.
                   return Rectangle(kCutting, {14, 12})(p + Vec2(0, 3)) < 0.0f ? 0.4f : 0.0f;
                 }});
}

Place Layout() {
  Place place(ShapeFloor());
  place.wallTexelSize = 0.4f;
  place.chunkSize = 12.0f;
  place.detailDistance = 26.0f;
  // Claimed before anything is placed, so that the track is already taken when Scatter looks for
  // free ground; a claim made after it would come too late.
  for (const Path& rails : kRails) place.Claim(Strip(rails, 2.4f));
  // The rock holds everybody in; this only bounds the navigation.
  place.Fence({{-52, -62}, {44, -62}, {44, 50}, {-52, 50}, {-52, -62}}, 4.0f);
  LayRails(place);
  BuildCutting(place);
  BuildFirstStore(place);
  BuildHub(place);
  BuildWorkings(place);
  BuildHall(place);
  BuildMagazine(place);
  Timber(place);
  LightGalleries(place);
  PutCover(place);
  Scatter(place);
  // Last, because a piece claims the whole box around it.
  place.PutInNode(kRockNode, Cavern(place.terrain(), Plan(), Headroom, kRockColor), kZero);
  return place;
}

const Recipe kTunnel("Places/Tunnel", [] { Layout().Bake("Places/Tunnel", air::kUnderground); });

}  // namespace

void PutTimber(Place& place, Piece piece, Vec2 point, float yaw) {
  // Every form is drawn at any distance, so that the node has a single look to change.
  for (Piece::Part& part : piece.parts) part.form = Piece::Form::Always;
  place.PutInNode(kTimberNode, std::move(piece), place.At(point), yaw);
}

void HangLamps(Place& place, Vec3 from, Vec3 to, float spacing) {
  Piece string = LampString(from, to, spacing);
  Piece bulbs;
  // The bulbs are copied out before the erase below, which would otherwise lose them. The string
  // is built between world positions, so both halves go in at the origin.
  for (const Piece::Part& part : string.parts) {
    if (part.finish.glows) bulbs.parts.push_back(part);
  }
  std::erase_if(string.parts, [](const Piece::Part& part) { return part.finish.glows; });
  place.PutAt(std::move(string), kZero).PutInNode(kBulbsNode, std::move(bulbs), kZero);
}

const std::vector<Gallery>& Galleries() {
  // Values left out take the defaults in Gallery: 5.0 wide, 4.2 high and timbered. Galleries that
  // join share a point, such as {-31, 6}, so that their strips overlap and the plan has no gap
  // there.
  static const std::vector<Gallery> galleries = {
      {{{0, -44}, {0, -30}, {-2.5f, -16}, {0, -2}}},
      {{{-6, 5}, {-18, 6.5f}, {-31, 6}}},
      {{{6, 5}, {18, 4}, {31, 9}}},
      {{{-31, 6}, {-33, 22}, {-28, 40}}},
      {{{-28, 40}, {-12, 45}, {8, 44}, {24, 40}}},
      {{{31, 9}, {31, 19}}},
      {{{-1.5f, -22}, {6.5f, -22}}, 4.0f, 3.8f, false},
      {{{-33, 22}, {-39.5f, 22}}, 4.0f, 3.8f, false},
      {{{0, 10}, {1.5f, 24.5f}}, 4.5f, 4.0f},
  };
  return galleries;
}

const std::vector<Room>& Rooms() {
  // The cutting's roof of 30 m stands for the open sky, and its steep fall keeps that height out
  // of the adit: it is down to 4.2 some 5.2 m beyond the edge, where the default fall of 0.8 would
  // need over 32 m.
  static const std::vector<Room> rooms = {
      {Rectangle(kCutting, {15, 17}), 30.0f, 5.0f},
      {Circle(kHub, 7.5f), 6.0f},
      {Rectangle(kFirstStore, {10, 8}), 4.0f},
      {Rectangle(kWorkings, {9, 13}), 4.6f},
      {[](Vec2 p) {
         // Two round pillars of rock, 1.5 m in radius, are cut out of the hall by taking the
         // larger of its distance and the pillars' negated one. At {27, 24} these are -4 and 1.5,
         // so the point counts as outside.
         const float pillars = std::min(Distance(p, {27, 24}), Distance(p, {35, 32})) - 1.5f;
         return std::max(Rectangle(kHall, {16, 20})(p), -pillars);
       },
       7.5f},
      {Circle(kMagazine, 5.0f), 4.5f},
  };
  return rooms;
}

Area Plan() {
  std::vector<Area> parts;
  for (const Gallery& gallery : Galleries()) parts.push_back(Strip(gallery.path, gallery.width));
  for (const Room& room : Rooms()) parts.push_back(room.area);
  return Union(std::move(parts));
}

float Headroom(Vec2 point) {
  float headroom = 0.0f;
  for (const Gallery& gallery : Galleries()) {
    // Inside the strip this is 0 and the roof is flat; outside, the roof drops 0.8 to the metre,
    // so 4.2 becomes 3.4 at 1 m. Starting the maximum from zero keeps the result from going
    // negative far from any passage.
    const float out = std::max(Strip(gallery.path, gallery.width)(point), 0.0f);
    headroom = std::max(headroom, gallery.headroom - out * 0.8f);
  }
  for (const Room& room : Rooms()) {
    headroom = std::max(headroom, room.headroom - std::max(room.area(point), 0.0f) * room.fall);
  }
  return headroom;
}

float LieOfTheLand(Vec2 point) {
  // The floor climbs 0.8 m along the adit. The two ramps of the 1.4 m term are multiplied, so it
  // lifts just the ground that is both west and north: at {-42, 30} the sum is 2.2 before mounds
  // and noise. The hall's mound is subtracted and makes a hollow.
  return 0.8f * Ramp(-50.0f, 0.0f, point.y) +
         1.4f * Ramp(-10.0f, -40.0f, point.x) * Ramp(0.0f, 30.0f, point.y) -
         0.8f * Mound(point, kHall, 16.0f) + 0.5f * Mound(point, kMagazine, 8.0f) +
         0.15f * Noise(point / 6.0f, 3);
}

}  // namespace bake::tunnel
