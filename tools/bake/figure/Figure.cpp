/*
 * Assembles a figure from nodes and solids, stamping each added solid with the node and shade
 * group last given to `Select`, and derives poses from the nodes' rest positions.
 */
#include "bake/figure/Figure.h"

namespace bake::figure {

int Figure::AddNode(std::string name, int parent, Vec3 position) {
  nodes.push_back({std::move(name), parent, position});
  return static_cast<int>(nodes.size()) - 1;
}

int Figure::Find(std::string_view name) const {
  for (size_t i = 0; i < nodes.size(); ++i) {
    if (nodes[i].name == name) return static_cast<int>(i);
  }
  return -1;
}

void Figure::Select(int node, int shadeGroup) {
  node_ = node;
  shadeGroup_ = shadeGroup;
}

Solid& Figure::Add(Solid solid, const Finish& finish) {
  solid.finish = finish;
  solid.node = node_;
  solid.shadeGroup = shadeGroup_;
  return solids.emplace_back(std::move(solid));
}

void Figure::AddPair(Solid solid, const Finish& finish) {
  Add(solid, finish);
  // A negative factor makes `Stretch` reverse the winding, so the mirror image still faces
  // outward.
  Add(solid.Stretch({-1.0f, 1.0f, 1.0f}), finish);
}

Pose Figure::RestPose() const {
  Pose pose;
  for (const Node& node : nodes) pose.push_back({node.position});
  return pose;
}

void Figure::Place(Pose& pose, int node, const Frame& frame) const {
  pose[node] = frame;
  // Parents precede children, so the search can start just past `node`.
  for (int child = node + 1; child < std::ssize(nodes); ++child) {
    if (nodes[child].parent != node) continue;
    // The child takes its parent's rotation, losing any turn of its own, so place parents first.
    Place(pose, child, {frame.At(nodes[child].position - nodes[node].position), frame.rotation});
  }
}

}  // namespace bake::figure
