/*
 * Turns a figure and its triangles into a Model in metres. ToModel adds the nodes in the figure's
 * order, each placed relative to its parent and given the triangles of its own solids, and then
 * AddClips samples the motions into keyed tracks. That order matters, as AddClips compares poses
 * with the model's rest positions by node index. ToProp puts everything on a single node.
 */
#include "bake/figure/Export.h"

#include <algorithm>

namespace bake::figure {
namespace {

void Append(Mesh& mesh, const Triangle& triangle, Vec3 origin) {
  for (const Corner& corner : triangle.corners) {
    const Solid::Point& point = corner.point;
    Vertex vertex{(point.position - origin) * kMetresPerUnit, corner.normal, corner.uv};
    if (point.bone >= 0) {
      // A point whose two bones are the same belongs wholly to the first.
      const float blend = point.bone == point.nextBone ? 0.0f : point.blend;
      // Joint numbers are stored in a byte, so bones must stay below 256.
      vertex.joints = {static_cast<std::uint8_t>(point.bone),
                       static_cast<std::uint8_t>(blend > 0.0f ? point.nextBone : 0)};
      vertex.weights = {1.0f - blend, blend, 0.0f, 0.0f};
    }
    mesh.vertices.push_back(vertex);
  }
}

Frame Local(const Figure& figure, const Pose& pose, size_t node) {
  const int parent = figure.nodes[node].parent;
  // Poses hold frames in the figure's space; undoing the parent's frame leaves what the node does
  // itself.
  Frame local = parent < 0 ? pose[node] : pose[parent].Inverted() * pose[node];
  return {local.position * kMetresPerUnit, Normalized(local.rotation)};
}

std::vector<Pose> Sample(const Motion& motion) {
  // Forty steps a second within limits: 0.5 s gives 20 steps and 21 poses, while a loop of 2 s is
  // cut from 80 to 24.
  const int steps = std::clamp(RoundToInt(motion.seconds * 40.0f), 12, motion.loop ? 24 : 60);
  std::vector<Pose> poses;
  for (int i = 0; i <= steps; ++i) poses.push_back(motion.pose(static_cast<float>(i) / steps));
  return poses;
}

/// A value that never changes needs only the first and the last key, which give the clip its
/// length.
template <class T>
void DropIdleKeys(std::vector<Animation::Key<T>>& keys) {
  // Compared with the first key, not the previous one, so a slow drift still counts as change.
  const auto likeFirst = [&](const Animation::Key<T>& key) {
    const T change = key.value - keys[0].value;
    return glm::dot(change, change) < 1e-9f;
  };
  if (keys.size() > 2 && std::ranges::all_of(keys, likeFirst))
    keys.erase(keys.begin() + 1, keys.end() - 1);
}

/// Every clip keys whatever any clip moves, so that none leaves a part where another put it.
void AddClips(Model& model, const Figure& figure) {
  // All clips are sampled first, because whether a node needs keys depends on every one of them.
  std::vector<std::vector<Pose>> clips;
  for (const Motion& motion : figure.motions) {
    clips.push_back(Sample(motion));
    model.AddAnimation(motion.name, motion.loop);
  }
  for (size_t node = 0; node < figure.nodes.size(); ++node) {
    bool moves = false, turns = false;
    for (const std::vector<Pose>& poses : clips) {
      for (const Pose& pose : poses) {
        const Frame local = Local(figure, pose, node);
        moves |= Distance(local.position, model.nodes[node].position) > 1e-4f;
        // A w near 1 or -1 means no turn; the limit is about half a degree. The rest pose gives
        // nodes a position only, so no turn is the rest state.
        turns |= std::abs(local.rotation.w) < 0.99999f;
      }
    }
    if (!moves && !turns) continue;
    for (size_t clip = 0; clip < clips.size(); ++clip) {
      Animation::Track& track = model.animations[clip].On(figure.nodes[node].name);
      for (size_t i = 0; i < clips[clip].size(); ++i) {
        // The last key falls exactly on the motion's length. Sample returns at least 13 poses, so
        // the divisor is never 0.
        const float time = figure.motions[clip].seconds * i / (clips[clip].size() - 1);
        const Frame local = Local(figure, clips[clip][i], node);
        if (moves) track.positions.push_back({time, local.position});
        if (turns) track.rotations.push_back({time, local.rotation});
      }
      DropIdleKeys(track.positions);
      DropIdleKeys(track.rotations);
    }
  }
}

}  // namespace

Model ToModel(const Figure& figure, const std::vector<Triangle>& triangles,
              const std::string& texture, int boneCount) {
  Model model;
  const Pose rest = figure.RestPose();
  for (int i = 0; i < std::ssize(figure.nodes); ++i) {
    const Node& node = figure.nodes[i];
    const std::string parent = node.parent < 0 ? "" : figure.nodes[node.parent].name;
    model.AddNode(node.name, Local(figure, rest, i).position, parent);
    // The first boneCount nodes become the joints, so the bones must lead the figure's list.
    if (i < boneCount) model.joints.push_back(node.name);
    if (node.range.y > 0.0f) model.nodes.back().lod = node.range;
    Mesh mesh;
    for (const Triangle& triangle : triangles) {
      if (triangle.solid->node == i) Append(mesh, triangle, node.position);
    }
    // Nodes without triangles stay in the model, where they can still carry children and tracks.
    if (!mesh.vertices.empty()) model.nodes.back().Add(mesh, {texture});
  }
  AddClips(model, figure);
  return model;
}

Model ToProp(const std::vector<Triangle>& triangles, const std::string& texture) {
  Mesh mesh;
  for (const Triangle& triangle : triangles) Append(mesh, triangle, kZero);
  Model model;
  model.AddNode("Body").Add(mesh, {texture});
  return model;
}

}  // namespace bake::figure
