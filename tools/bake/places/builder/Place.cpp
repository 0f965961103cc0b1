/*
 * Collects the layout of a place: pieces moved to their final positions, pools of water, and a
 * grid of clearances that keeps scattered things off what is already there. The Put family and Lay
 * claim the footprint of a piece and then store it through Keep. Scatter reads the grid, so
 * whatever it should avoid must be placed or claimed before it is called. The grid exists only
 * when there is a terrain.
 */
#include "bake/places/builder/Place.h"

namespace bake {
namespace {

// Distances are not tracked beyond this, so a scattering that asks for more clearance finds no
// room anywhere.
constexpr float kMostClearance = 8.0f;
/// Scattered things this far past the terrain's limit are only ever seen from a distance.
constexpr float kBackdropDepth = 9.0f;
constexpr float kWaterTile = 9.0f;

// Far parts become Always parts, and so are no longer swapped by distance. Obstacles go too, as
// nobody gets that far.
void KeepOnlyFarForm(Piece& piece) {
  std::erase_if(piece.parts,
                [](const Piece::Part& part) { return part.form == Piece::Form::Near; });
  for (Piece::Part& part : piece.parts) part.form = Piece::Form::Always;
  piece.obstacles.clear();
}

}  // namespace

Place::Place(Terrain terrain) : terrain_(std::move(terrain)) {
  patches_ = terrain_->Triangulate();
  side_ = static_cast<int>(terrain_->size());
  clearances_.assign(static_cast<std::size_t>(side_) * side_, kMostClearance);
}

void Place::Keep(Piece piece, Vec3 position, Quat rotation, float scale) {
  piece.Transform(position, rotation, Vec3(scale));
  // The position is stored beside the moved piece because the bake later sorts near and far parts
  // into chunks by it.
  placed_.push_back({std::move(piece), position});
}

// Takes the piece before it is moved, since it applies the position, yaw and scale to the bounds
// itself.
void Place::ClaimFootprint(const Piece& piece, Vec3 position, float yaw, float scale) {
  for (const Piece::Obstacle& obstacle : piece.obstacles) {
    const Bounds box = obstacle.mesh.bounds();
    const Vec2 centre = OnMap(position + Euler(0.0f, yaw, 0.0f) * box.center() * scale);
    const Vec2 size = OnMap(box.size()) * scale;
    ClaimAround(Rectangle(centre, size, yaw), centre, Length(size) * 0.5f);
  }
}

Place& Place::Put(Piece piece, Vec2 point, float yaw, float scale) {
  return PutAt(std::move(piece), At(point), yaw, scale);
}

Place& Place::PutAt(Piece piece, Vec3 position, float yaw, float scale) {
  // This must come before Keep, which moves the piece out.
  ClaimFootprint(piece, position, yaw, scale);
  Keep(std::move(piece), position, Euler(0.0f, yaw, 0.0f), scale);
  return *this;
}

Place& Place::Lay(Piece piece, Vec2 point, float yaw) {
  ClaimFootprint(piece, At(point), yaw, 1.0f);
  Keep(std::move(piece), At(point),
       FromToRotation(kUp, terrain().Normal(point)) * Euler(0.0f, yaw, 0.0f), 1.0f);
  return *this;
}

Place& Place::PutApart(const std::string& name, Piece piece, Vec3 position, float yaw) {
  PutAt(std::move(piece), position, yaw);
  placed_.back().node = name;
  placed_.back().castsShadow = false;
  return *this;
}

Place& Place::PutInNode(const std::string& name, Piece piece, Vec3 position, float yaw) {
  PutAt(std::move(piece), position, yaw);
  placed_.back().node = name;
  return *this;
}

Place& Place::Run(const Path& path, float longest, const std::function<Piece(float)>& section) {
  for (std::size_t i = 1; i < path.size(); ++i) {
    const float whole = Distance(path[i - 1], path[i]);
    // A leg of 20 m with a longest section of 8 gives ceil(2.5) = 3 sections of 6.67 m. A repeated
    // point gives a count of 0 and adds nothing. The count is a float, so that n / count below is
    // not an integer division.
    const float count = std::ceil(whole / longest);
    for (int n = 0; n < count; ++n) {
      const Vec3 from = At(Lerp(path[i - 1], path[i], n / count));
      const Vec3 to = At(Lerp(path[i - 1], path[i], (n + 1) / count));
      // Sheared rather than tilted, so that posts stay upright.
      Mat4 shear(1.0f);
      // Adds height in proportion to x, by the rise over the length of one section.
      shear[0][1] = (to.y - from.y) * count / whole;
      Piece piece = section(whole / count);
      for (Piece::Part& part : piece.parts) part.mesh.Transform(shear);
      for (Piece::Obstacle& obstacle : piece.obstacles) obstacle.mesh.Transform(shear);
      // A section runs along x while a yaw is measured from z, hence the 90 degrees.
      PutAt(std::move(piece), (from + to) * 0.5f, Yaw(to - from) - 90.0f);
    }
  }
  return *this;
}

Place& Place::Fence(const Path& path, float height) {
  return Run(path, 8.0f, [&](float length) {
    // The extra 0.4 m of length makes neighbouring sections overlap, and the fence is sunk so that
    // no gap opens beneath it on uneven ground.
    return Piece().Fence(Slab({length + 0.4f, height + 3.0f, 0.4f}).Move(kDown * 3.0f));
  });
}

// Lowers the clearance of cells near an area. `reach` must cover the area as measured from
// `centre`; cells more than kMostClearance past it could not get any lower. On a grid of 200, a
// reach of 5 about the origin visits cells 87 to 113. Without a terrain, `high` is -1 and the
// loops do not run.
void Place::ClaimAround(const Area& area, Vec2 centre, float reach) {
  const float half = side_ * 0.5f;
  const glm::ivec2 low(glm::max(centre + half - reach - kMostClearance, 0.0f));
  const glm::ivec2 high(glm::min(centre + half + reach + kMostClearance, side_ - 1.0f));
  for (int y = low.y; y <= high.y; ++y) {
    for (int x = low.x; x <= high.x; ++x) {
      float& clearance = clearances_[y * side_ + x];
      clearance = std::min(clearance, area(Vec2(x, y) + 0.5f - half));
    }
  }
}

Place& Place::Claim(const Area& area) {
  ClaimAround(area, {}, static_cast<float>(side_));
  return *this;
}

float Place::Clearance(Vec2 point) const {
  // Points off the grid take the value of the nearest edge cell.
  const glm::ivec2 cell(glm::clamp(point + side_ * 0.5f, 0.0f, side_ - 1.0f));
  return clearances_[cell.y * side_ + cell.x];
}

Place& Place::Scatter(const Scattering& how) {
  // Spots form a square grid: a terrain of 200 m with a spacing of 6 has 33 a side, so 1089 in
  // all. Calling this without a terrain throws.
  const int count = static_cast<int>(terrain().size() / how.spacing);
  ++scatterings_;
  for (int i = 0; i < count * count; ++i) {
    // Each spot has dice of its own, so an edit in one corner leaves the rest as it was.
    int rolls = 0;
    const auto roll = [&] { return Hash(i, rolls++, scatterings_); };
    // The jitter stays between 0.1 and 0.9 of a cell, so neighbours can't land on the same point.
    // The braces matter: they fix the order of the two rolls, which parentheses would not.
    const Vec2 jitter = Vec2{roll(), roll()} * 0.8f + 0.1f;
    const Vec2 point =
        terrain().FromUv((Vec2(i % count, i / count) + jitter) / static_cast<float>(count));
    // The density roll is made only when a density is set, so adding one shifts the later rolls
    // and changes the look of each piece that remains.
    if (Clearance(point) < how.clearance || (how.density && roll() >= how.density(point))) continue;
    if (!terrain().Has(point) || terrain().Slope(point) > how.maxSlope) continue;

    // A copy, so tinting and trimming leave the original as it was. The list must not be empty.
    Piece piece = how.pieces[static_cast<std::size_t>(roll() * how.pieces.size())];
    if (terrain().Beyond(point) > kBackdropDepth) KeepOnlyFarForm(piece);
    // A warmth of 0.12 multiplies red by 1.168, green by 1.06 and blue by 0.952.
    const float warmth = (Noise(point / 17.0f, 8) + roll() * 2.0f - 1.0f) * how.variety;
    piece.Tint(Color{1.0f + warmth * 1.4f, 1.0f + warmth * 0.5f, 1.0f - warmth * 0.4f});
    const Quat rotation = Euler(0.0f, roll() * 360.0f, 0.0f);
    const float scale = Lerp(how.scale.x, how.scale.y, roll());
    Keep(std::move(piece), At(point), rotation, scale);
    // Claimed at once, so later spots of this same scattering keep away as well.
    if (how.claim > 0.0f) ClaimAround(Circle(point, how.claim * scale), point, how.claim);
  }
  return *this;
}

Place& Place::Water(Vec2 centre, Vec2 size, float level, Color color) {
  Mesh sheet = Card(size).Turn(90.0f, 0.0f, 0.0f).Move(AtHeight(centre, level));
  pools_.push_back({sheet.ProjectUv(kWaterTile), color});
  return *this;
}

Place& Place::Mark(std::string name, Vec2 point, float yaw) {
  return Put(Piece().Mark(std::move(name), kZero), point, yaw);
}

}  // namespace bake
