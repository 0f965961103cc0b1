/*
 * Turns a binary glTF file into a ModelFile, mirrored in x to suit the engine's left-handed space.
 * Reader reads the materials first, then walks the scene's nodes from the roots, reading a mesh
 * when a node first names it. Each node's place in the model is recorded on the way, and skins
 * wait until the walk is over because their bones may lie anywhere in the tree. Clips come last
 * and refer to nodes by name. Damaged input ends in an exception rather than a partly read model.
 */
#include "engine/render/gltf/ModelFile.h"

#include <tiny_gltf.h>

#include <filesystem>
#include <stdexcept>

#include "engine/physics/Collider.h"
#include "engine/render/DrawList.h"
#include "engine/render/gltf/Accessor.h"
#include "engine/storage/Resources.h"

namespace engine {
namespace {

using gltf::Accessor;
using gltf::Mirror;
using gltf::MirrorRotation;
using Node = ModelFile::Node;

// The absent value is static, so the returned reference stays valid, and callers can ask for its
// type without testing for the key first.
const tinygltf::Value& Extra(const tinygltf::Value& extras, const char* key) {
  static const tinygltf::Value kAbsent;
  return extras.Has(key) ? extras.Get(key) : kAbsent;
}
// An absent key gives an empty string, which matches none of the names that callers compare it
// with.
const std::string& Text(const tinygltf::Value& value) { return value.Get<std::string>(); }
bool Flag(const tinygltf::Value& value, bool fallback) {
  return value.IsBool() ? value.Get<bool>() : fallback;
}
float Number(const tinygltf::Value& value, float fallback) {
  return value.IsNumber() ? static_cast<float>(value.GetNumberAsDouble()) : fallback;
}
// Numbers that the list lacks come from the fallback: an emissive factor of three numbers keeps
// the fallback's alpha of 1.
Vec4 ToVector(const std::vector<double>& numbers, Vec4 fallback) {
  for (int i = 0; i < std::min<int>(numbers.size(), 4); ++i) fallback[i] = numbers[i];
  return fallback;
}
Color ToColor(Vec4 v) { return {v.x, v.y, v.z, v.w}; }

// An absent or unknown name means Lit.
Shading ShadingNamed(const std::string& name) {
  if (name == "baked") return Shading::Baked;
  if (name == "unlit") return Shading::Unlit;
  if (name == "additive") return Shading::Additive;
  return name == "water" ? Shading::Water : Shading::Lit;
}

tinygltf::Model Parse(const std::string& path) {
  const auto bytes = resources::Read(path, ".glb");
  if (!bytes) throw std::runtime_error("there is no such file");
  tinygltf::TinyGLTF parser;
  // Pictures are resources of their own, loaded when first drawn, so the parser gets no files.
  parser.SetFsCallbacks({[](const std::string&, void*) { return false; }, tinygltf::ExpandFilePath,
                         tinygltf::ReadWholeFile, tinygltf::WriteWholeFile, nullptr});
  tinygltf::Model file;
  std::string error;
  std::string warning;
  if (!parser.LoadBinaryFromMemory(&file, &error, &warning,
                                   reinterpret_cast<const unsigned char*>(bytes->data()),
                                   bytes->size())) {
    // Only the first line of the parser's message is kept; without a line break, find returns npos
    // and the whole message stays.
    throw std::runtime_error(error.substr(0, error.find('\n')));
  }
  return file;
}

// A node gives its pose either as a matrix of 16 numbers or as separate parts, each with a neutral
// default. Scale is not mirrored, since stretching along x is the same in both spaces.
void ReadPose(const tinygltf::Node& source, Node& node) {
  if (source.matrix.size() != 16) {
    node.position = Mirror(Vec3(ToVector(source.translation, Vec4(0.0f))));
    node.rotation = MirrorRotation(ToVector(source.rotation, {0, 0, 0, 1}));
    node.scale = ToVector(source.scale, Vec4(1.0f));
    return;
  }
  Mat4 matrix;
  // The numbers run column by column: number 13 goes to column 3, row 1, which is the y of the
  // translation.
  for (int i = 0; i < 16; ++i) matrix[i / 4][i % 4] = source.matrix[i];
  matrix = Mirror(matrix);
  node.position = matrix[3];
  // The length of each column is the scale along that axis, so a second column of (0, 2, 0) gives
  // a y scale of 2.
  node.scale = {Length(Vec3(matrix[0])), Length(Vec3(matrix[1])), Length(Vec3(matrix[2]))};
  node.rotation = LookRotation(matrix[2], matrix[1]);
}

/// Whether it looks like a person, a barrel or a vehicle at rest on the ground.
bool StandsOnGround(const Node& node, float height) {
  // The first material speaks for the whole mesh.
  if (node.materials.empty() || node.materials[0]->shading != Shading::Lit) return false;
  if (!node.mesh->skin.empty()) return true;
  const Vec3 size = node.mesh->bounds.size();
  // The lowest point must lie near the model's zero height: a node at 0.5 whose mesh reaches down
  // to -0.5 passes. Rotation and scale are not considered.
  return std::abs(height + node.mesh->bounds.min.y) < 0.08f && size.y > 0.4f &&
         std::min(size.x, size.z) > 0.3f && std::max(size.x, size.z) < 8.0f;
}

// Holds the file and the model being built from it. Read moves the model out, so a reader serves
// for one call.
class Reader {
 public:
  explicit Reader(const std::string& path) : path_(path), file_(Parse(path)) {}

  ModelFile Read() {
    for (const tinygltf::Material& material : file_.materials) {
      materials_.push_back(ReadMaterial(material));
    }
    meshes_.resize(file_.meshes.size());
    places_.assign(file_.nodes.size(), -1);
    if (!file_.scenes.empty()) {
      // The default scene is -1 when the file names none, and the first scene is used then.
      for (const int root : file_.scenes.at(std::max(file_.defaultScene, 0)).nodes) {
        ReadNode(root, -1, 0.0f);
      }
    }
    for (std::size_t i = 0; i < places_.size(); ++i) {
      const int skin = file_.nodes[i].skin;
      // Nodes outside the scene keep the place -1, and their skins are skipped.
      if (places_[i] >= 0 && skin >= 0) ReadSkin(file_.skins.at(skin), model_.nodes[places_[i]]);
    }
    for (const tinygltf::Animation& animation : file_.animations) {
      model_.clips.push_back(ReadClip(animation));
    }
    return std::move(model_);
  }

 private:
  // Makes a resource name from a path relative to the model: for the model "models/car/car",
  // "../textures/red.png" becomes "models/textures/red".
  Texture ReadTexture(int index) const {
    if (index < 0) return {};
    const std::string& uri = file_.images.at(file_.textures.at(index).source).uri;
    // A picture embedded in the file has no uri.
    if (uri.empty()) throw std::runtime_error("its pictures must be files of their own");
    const auto picture = std::filesystem::path(path_).parent_path() / uri;
    return picture.lexically_normal().replace_extension().string();
  }

  SharedMaterial ReadMaterial(const tinygltf::Material& source) const {
    Material material;
    material.name = source.name;
    material.color = ToColor(ToVector(source.pbrMetallicRoughness.baseColorFactor, Vec4(1.0f)));
    material.texture = ReadTexture(source.pbrMetallicRoughness.baseColorTexture.index);
    material.emissive = ToColor(ToVector(source.emissiveFactor, {0, 0, 0, 1}));
    if (source.alphaMode == "MASK") material.blend = Blend::Cutout;
    if (source.alphaMode == "BLEND") material.blend = Blend::Alpha;
    material.cutoff = static_cast<float>(source.alphaCutoff);
    material.doubleSided = source.doubleSided;
    material.shading = ShadingNamed(Text(Extra(source.extras, "shading")));
    // Taken as written, unlike the base texture's path, which is relative to the model.
    material.lightmap = Text(Extra(source.extras, "lightmap"));
    material.reflectivity = Number(Extra(source.extras, "reflectivity"), 0.0f);
    material.fog = Flag(Extra(source.extras, "fog"), true);
    return Share(std::move(material));
  }

  // A missing attribute gives an empty array, which ReadVertices recognises by its size.
  Accessor Attribute(const tinygltf::Primitive& primitive, const char* name) const {
    const auto found = primitive.attributes.find(name);
    return {file_, found == primitive.attributes.end() ? -1 : found->second};
  }

  // Appends one primitive's vertices to the mesh. Missing attributes leave the vertex's defaults,
  // while one with fewer entries than there are positions throws from Accessor.
  void ReadVertices(const tinygltf::Primitive& primitive, Mesh& mesh) const {
    const Accessor positions = Attribute(primitive, "POSITION");
    const Accessor normals = Attribute(primitive, "NORMAL");
    const Accessor uvs = Attribute(primitive, "TEXCOORD_0");
    const Accessor lightmapUvs = Attribute(primitive, "TEXCOORD_1");
    const Accessor colors = Attribute(primitive, "COLOR_0");
    const Accessor joints = Attribute(primitive, "JOINTS_0");
    const Accessor weights = Attribute(primitive, "WEIGHTS_0");
    mesh.vertices.reserve(mesh.vertices.size() + positions.size());
    for (std::size_t i = 0; i < positions.size(); ++i) {
      Vertex& vertex = mesh.vertices.emplace_back();
      vertex.position = Mirror(Vec3(positions.Vector(i)));
      if (normals.size() > 0) vertex.normal = Mirror(Vec3(normals.Vector(i)));
      if (uvs.size() > 0) vertex.uv = uvs.Vector(i);
      if (lightmapUvs.size() > 0) vertex.lightmapUv = lightmapUvs.Vector(i);
      if (colors.size() > 0) vertex.color = ToBytes(ToColor(colors.Vector(i)));
      if (joints.size() == 0) continue;
      // Resizing to the vertex count also gives entries to the vertices of earlier primitives
      // without joints, so skin and vertices share their indices.
      mesh.skin.resize(mesh.vertices.size());
      for (int k = 0; k < 4; ++k) {
        mesh.skin.back().bones[k] = static_cast<std::uint8_t>(Truncate(joints.Number(i, k)));
        mesh.skin.back().weights[k] = weights.Number(i, k);
      }
    }
  }

  // Joins the primitives into one mesh with a section for each, in the file's order, which
  // ReadShape relies on when it lists the materials.
  SharedMesh ReadMesh(const tinygltf::Mesh& source) const {
    Mesh mesh;
    for (const tinygltf::Primitive& primitive : source.primitives) {
      if (primitive.mode != TINYGLTF_MODE_TRIANGLES) throw std::runtime_error("not triangles");
      const std::size_t first = mesh.vertices.size();
      ReadVertices(primitive, mesh);
      const std::size_t added = mesh.vertices.size() - first;
      const Accessor indices(file_, primitive.indices);
      // Leftover corners that make no whole triangle are dropped: 10 indices give 9. Without an
      // index list the vertices are taken in order.
      const std::size_t count = (primitive.indices < 0 ? added : indices.size()) / 3 * 3;
      mesh.sections.push_back({static_cast<int>(mesh.indices.size()), static_cast<int>(count)});
      for (std::size_t i = 0; i < count; i += 3) {
        // Mirroring x reverses a triangle's winding; swapping its last two corners makes it agree
        // with the mirrored normals again.
        for (const std::size_t corner : {i, i + 2, i + 1}) {
          const std::size_t index = primitive.indices < 0 ? corner : indices.Index(corner);
          if (index >= added) throw std::runtime_error("a triangle names no vertex");
          // Indices count from the primitive's own first vertex: after 24 earlier vertices, index
          // 2 becomes 26.
          mesh.indices.push_back(first + index);
        }
      }
    }
    // Covers vertices of unskinned primitives that came after the last skinned one.
    if (!mesh.skin.empty()) mesh.skin.resize(mesh.vertices.size());
    return Share(std::move(mesh));
  }

  void ReadShape(const tinygltf::Node& source, Node& node, float height) {
    // The slot is filled by the first node that uses the mesh, and later nodes share the result.
    SharedMesh& mesh = meshes_.at(source.mesh);
    if (!mesh) mesh = ReadMesh(file_.meshes[source.mesh]);

    const std::string& collider = Text(Extra(source.extras, "collider"));
    if (collider == "box") node.collisionBox = mesh->bounds;
    if (collider == "mesh") {
      auto triangles = std::make_shared<CollisionMesh>();
      for (const Vertex& vertex : mesh->vertices) triangles->vertices.push_back(vertex.position);
      triangles->indices = mesh->indices;
      node.collisionMesh = std::move(triangles);
    }
    // Leaves after the collider is set, so a hidden node can still be collided with.
    if (Flag(Extra(source.extras, "hidden"), false)) return;

    node.mesh = mesh;
    for (const tinygltf::Primitive& primitive : file_.meshes[source.mesh].primitives) {
      node.materials.push_back(primitive.material < 0 ? plain_ : materials_.at(primitive.material));
    }
    // Needs the node's mesh and materials, so it must follow both.
    node.contactShadow = StandsOnGround(node, height);
    if (const tinygltf::Value& range = Extra(source.extras, "lod"); range.ArrayLen() == 2) {
      node.nearestDistance = Number(range.Get(0), 0.0f);
      // A second entry that is not a number means no far limit.
      node.farthestDistance = Number(range.Get(1), kInfinity);
    }
  }

  void ReadNode(int index, int parent, float parentHeight) {
    const tinygltf::Node& source = file_.nodes.at(index);
    // A node is marked before its children are read, so this also stops a cycle from recursing
    // forever.
    if (places_[index] >= 0) throw std::runtime_error("a node has two parents");
    places_[index] = static_cast<int>(model_.nodes.size());
    // Parents are added before their children, so a parent's index is the smaller one. Adding
    // children may move the nodes, so this reference is not used after the recursion starts.
    Node& node = model_.nodes.emplace_back();
    node.name = source.name;
    node.parent = parent;
    ReadPose(source, node);
    node.tag = Text(Extra(source.extras, "tag"));
    if (const tinygltf::Value& layer = Extra(source.extras, "layer"); layer.IsNumber()) {
      node.layer = std::clamp(layer.GetNumberAsInt(), 0, 31);
    }
    // The sum of the local y positions down the tree, without the ancestors' rotation or scale.
    const float height = parentHeight + node.position.y;
    if (source.mesh >= 0) ReadShape(source, node, height);
    for (const int child : source.children) ReadNode(child, places_[index], height);
  }

  // Translates the skin's joint numbers to indices in the model, keeping their order because the
  // vertices refer to bones by it. Without matrices in the file the inverse rest poses stay
  // identity.
  void ReadSkin(const tinygltf::Skin& skin, Node& node) const {
    const Accessor matrices(file_, skin.inverseBindMatrices);
    std::vector<Mat4> poses(skin.joints.size(), Mat4(1.0f));
    for (std::size_t i = 0; i < poses.size(); ++i) {
      node.bones.push_back(places_.at(skin.joints[i]));
      if (node.bones.back() < 0) throw std::runtime_error("a bone is not in the scene");
      if (matrices.size() == 0) continue;
      for (int k = 0; k < 16; ++k) poses[i][k / 4][k % 4] = matrices.Number(i, k);
      poses[i] = Mirror(poses[i]);
    }
    node.inverseRestPoses = std::make_shared<const std::vector<Mat4>>(std::move(poses));
  }

  template <class T, class Convert>
  Curve<T> ReadCurve(const tinygltf::AnimationSampler& sampler, Convert convert) const {
    const Accessor times(file_, sampler.input);
    const Accessor values(file_, sampler.output);
    // A spline's keys lie between their two tangents, which are left out.
    const bool spline = sampler.interpolation == "CUBICSPLINE";
    Curve<T> curve;
    if (sampler.interpolation == "STEP") curve.ease = Ease::Step;
    for (std::size_t i = 0; i < times.size(); ++i) {
      // A spline stores three values for each time, with the key in the middle, so key 2 is value
      // 7.
      curve.keys.push_back({times.Number(i), convert(values.Vector(spline ? i * 3 + 1 : i))});
    }
    return curve;
  }

  SharedClip ReadClip(const tinygltf::Animation& animation) const {
    const bool loops = Flag(Extra(animation.extras, "loop"), false);
    Clip clip(animation.name, 0.0f, loops ? Wrap::Loop : Wrap::Once);
    for (const tinygltf::AnimationChannel& channel : animation.channels) {
      const tinygltf::AnimationSampler& sampler = animation.samplers.at(channel.sampler);
      const std::string& target = file_.nodes.at(channel.target_node).name;
      const Accessor times(file_, sampler.input);
      // The clip lasts as long as its longest channel. With no times, size() - 1 wraps to a huge
      // index and Accessor throws.
      clip.length = std::max(clip.length, times.Number(times.size() - 1));
      // Other targets, such as morph weights, add no curve, though their times still count towards
      // the length.
      if (channel.target_path == "translation") {
        clip.Position(target, ReadCurve<Vec3>(sampler, [](Vec3 v) { return Mirror(v); }));
      } else if (channel.target_path == "rotation") {
        clip.Rotation(target, ReadCurve<Quat>(sampler, MirrorRotation));
      } else if (channel.target_path == "scale") {
        clip.Scale(target, ReadCurve<Vec3>(sampler, [](Vec3 v) { return v; }));
      }
    }
    return Share(std::move(clip));
  }

  // Only a reference, so the caller's string must outlive the reader.
  const std::string& path_;
  const tinygltf::Model file_;
  // Shared by the primitives that name no material.
  const SharedMaterial plain_ = Share(Material{});
  std::vector<SharedMaterial> materials_;
  std::vector<SharedMesh> meshes_;
  std::vector<int> places_;  ///< For each of the file's nodes, its index in the model.
  ModelFile model_;
};

}  // namespace

ModelFile ReadModelFile(const std::string& path) { return Reader(path).Read(); }

}  // namespace engine
