#pragma once

#include <array>
#include <deque>
#include <functional>
#include <string>

#include "bake/figure/Solid.h"

namespace bake::figure {

/// A place and a turn in the figure's own space.
struct Frame {
  Vec3 position;
  Quat rotation = kNoRotation;

  Vec3 At(Vec3 local) const { return position + rotation * local; }
  Frame operator*(const Frame& local) const {
    return {At(local.position), rotation * local.rotation};
  }
  Frame Inverted() const { return {Inverse(rotation) * -position, Inverse(rotation)}; }
};

/// The frame of every node, in the figure's space.
using Pose = std::vector<Frame>;

/// A bone, a rigid part or a marker. At rest no node is turned.
struct Node {
  std::string name;
  int parent;
  Vec3 position;  ///< In the figure's space.
  Vec2 range;     ///< Camera distances, in metres, at which its mesh is drawn; zero for all.
  /// A distant form: it has no texels of its own, and borrows those of the nearest surface.
  bool distant = false;
};

struct Motion {
  std::string name;
  float seconds;
  bool loop;
  std::function<Pose(float phase)> pose;  ///< The phase runs from 0 to 1.
};

class Figure {
 public:
  /// A negative parent makes a root.
  int AddNode(std::string name, int parent, Vec3 position);
  /// Negative for an unknown name.
  int Find(std::string_view name) const;
  /// Solids added from now on belong to this node and this shade group.
  void Select(int node, int shadeGroup = 0);
  Solid& Add(Solid solid, const Finish& finish);
  /// Adds the solid, and its mirror image across x = 0.
  void AddPair(Solid solid, const Finish& finish);

  Pose RestPose() const;
  /// Puts a node somewhere else, along with everything below it.
  void Place(Pose& pose, int node, const Frame& frame) const;

  std::vector<Node> nodes;  ///< Parents come before their children.
  std::deque<Solid> solids;
  std::vector<Motion> motions;

 private:
  int node_ = 0;
  int shadeGroup_ = 0;
};

struct Corner {
  Solid::Point point;
  Vec3 normal;
  Vec2 uv;  ///< From the texture's top left corner.
};

struct Triangle {
  std::array<Corner, 3> corners;
  const Solid* solid = nullptr;
  bool bevel = false;
};

/// Triangulates the figure and lays it out, without overlaps, on a texture of that size.
std::vector<Triangle> Unwrap(const Figure& figure, int width, int height);

/// A value at a moment of a motion.
template <class T>
struct Key {
  float phase;
  T value;
};

/// Eases from key to key.
template <class T>
T Eased(float phase, std::initializer_list<Key<T>> keys) {
  const Key<T>* from = keys.begin();
  for (const Key<T>& to : keys) {
    if (phase < to.phase) {
      const float t = InverseLerp(from->phase, to.phase, phase);
      return Lerp(from->value, to.value, t * t * (3.0f - 2.0f * t));
    }
    from = &to;
  }
  return from->value;
}

inline Frame Lerp(const Frame& from, const Frame& to, float t) {
  return {engine::Lerp(from.position, to.position, t), Slerp(from.rotation, to.rotation, t)};
}

}  // namespace bake::figure
