#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Geometry.h"

namespace engine {

/// The root of a tree of frames: parents are drawn first, then their children in order.
/// A canvas inside another is a tree of its own, which fills the screen whatever its parents do.
class Canvas final : public Component {
 public:
  enum class Space { Screen, World };

  /// Covers the screen. Higher orders are in front.
  explicit Canvas(int order = 0) : order(order) {}
  /// Stands in the world, centred on its object and readable when looking along the object's z.
  /// It takes no touches.
  Canvas(Vec2 worldSize, float metresPerUnit)
      : space(Space::World), minimumSize(worldSize), metresPerUnit(metresPerUnit) {}

  Space space = Space::Screen;
  int order = 0;
  /// A screen canvas is scaled until this just fits, so it is 720 units high from 4:3 upwards.
  Vec2 minimumSize{960.0f, 720.0f};
  /// Takes touches while the game is held; for what holds it, such as an ad.
  bool worksWhileHeld = false;

  float metresPerUnit = 0.01f;
  bool facesCamera = false;
  bool seenThroughWalls = false;

  /// In units.
  Vec2 size() const;
  /// Screen pixels for each unit; 1 in the world.
  float scale() const;
  /// A screen point in units from the canvas's bottom left.
  Vec2 FromScreen(Vec2 point) const { return point / scale(); }

  /// The running canvases, from back to front.
  static std::vector<Canvas*> All();

 private:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
