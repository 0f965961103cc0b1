/*
 * Turns a `Model` into a binary glTF file. The constructor of `Writer` does the whole conversion:
 * nodes with their meshes and materials, then the skin, then the animations. Vertices, indices,
 * matrices and keys all go through `Store` into one buffer. Nodes are written in the model's
 * order, so an index from `Model::IndexOf` is also the index in the file; children, joints and
 * animation channels rely on that.
 */
#include <tiny_gltf.h>

#include <cmath>
#include <glm/gtc/type_precision.hpp>
#include <glm/matrix.hpp>
#include <sstream>
#include <unordered_map>

#include "bake/kit/Model.h"
#include "bake/kit/Recipe.h"

namespace bake {
namespace {

using Bytes4 = std::array<std::uint8_t, 4>;
using Extras = tinygltf::Value::Object;

constexpr int kFloat = TINYGLTF_COMPONENT_TYPE_FLOAT;
constexpr int kByte = TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE;
// Both lists are indexed by the value of their enum, so they must keep its order.
constexpr const char* kShadingNames[] = {"lit", "baked", "unlit", "additive", "water"};
constexpr const char* kAlphaNames[] = {"OPAQUE", "MASK", "BLEND"};

// glTF is right-handed, so everything is mirrored in x on its way out.
Vec3 Mirrored(Vec3 v) { return {-v.x, v.y, v.z}; }
// A mirror in x leaves turns about x alone and reverses those about y and z. The result is in
// glTF's order, with w last.
Vec4 Mirrored(Quat q) { return {q.x, -q.y, -q.z, q.w}; }
// The right-hand mirror takes a file-space point back to engine space, and the left-hand one
// mirrors the result again.
Mat4 Mirrored(const Mat4& matrix) {
  Mat4 mirror(1.0f);
  mirror[0][0] = -1.0f;
  return mirror * matrix * mirror;
}

// Clamping comes first, so 1.2 gives 255 rather than wrapping round. 0.5 gives 128.
Bytes4 ToBytes(Color c) {
  const auto byte = [](float v) {
    return static_cast<std::uint8_t>(std::lround(Clamp01(v) * 255.0f));
  };
  return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

tinygltf::Value Text(std::string text) { return tinygltf::Value(std::move(text)); }

/// A surface's distinct vertices, and its triangles in glTF's winding.
struct Welded {
  explicit Welded(const Surface& surface) {
    // Adding zero turns -0 into 0. The two are equal but differ in their bytes, and bytes are what
    // is compared below.
    const auto snap = [](auto v, float steps) { return glm::round(v * steps) / steps + 0.0f; };
    std::unordered_map<std::string, std::uint32_t> known;
    const std::vector<Vertex>& loose = surface.mesh.vertices;
    for (std::size_t i = 0; i < loose.size(); ++i) {
      // Reads each triangle as 0, 2, 1, so 3, 4, 5 becomes 3, 5, 4. Mirroring turns the faces
      // inside out, and this swap turns them back.
      Vertex vertex = loose[i - i % 3 + (3 - i % 3) % 3];
      vertex.position = snap(vertex.position, 65536.0f);
      // Normalizing after the snap keeps equal inputs equal and gives the file a unit length.
      vertex.normal = Normalized(snap(vertex.normal, 256.0f));
      // Without a texture the uv has no use, and its seams would only keep vertices apart.
      vertex.uv = surface.material.texture.empty() ? Vec2() : snap(vertex.uv, 8192.0f);
      const Bytes4 color = ToBytes(vertex.color);
      // Going through bytes welds colours that the file could not tell apart anyway.
      vertex.color = Color::Bytes(color[0], color[1], color[2], color[3]);
      // The key is the raw bytes of the whole vertex, so every field must match, and `Vertex` must
      // have no padding. A known vertex keeps the index it got first.
      const auto [entry, isNew] = known.try_emplace(
          std::string(reinterpret_cast<const char*>(&vertex), sizeof vertex), vertices.size());
      if (isNew) vertices.push_back(vertex);
      indices.push_back(entry->second);
    }
  }

  std::vector<Vertex> vertices;
  std::vector<std::uint32_t> indices;
};

class Writer {
 public:
  Writer(const Model& model, const std::string& path) : model_(model) {
    // Texture addresses are relative to the file: "Models/Props/Crate" has two slashes and gets
    // "../../".
    for (auto i = std::ranges::count(path, '/'); i > 0; --i) toRoot_ += "../";
    file_.asset.version = "2.0";
    // For normals as bytes.
    file_.extensionsUsed = file_.extensionsRequired = {"KHR_mesh_quantization"};
    file_.buffers.emplace_back();
    file_.scenes.emplace_back();
    file_.defaultScene = 0;
    for (const Node& node : model.nodes) AddNode(node);
    if (!model.joints.empty()) AddSkin();
    for (const Animation& animation : model.animations) AddAnimation(animation);
    // A model of bare markers stores no data, and glTF does not allow an empty buffer.
    if (file_.bufferViews.empty()) file_.buffers.clear();
  }

  std::string Bytes() const {
    tinygltf::TinyGLTF gltf;
    // Textures are files of their own, so only their addresses go in.
    const auto keepAddress = [](const std::string*, const std::string*,
                                const tinygltf::Image* image, bool, std::string* uri, void*) {
      *uri = image->uri;
      return true;
    };
    gltf.SetImageWriter(keepAddress, nullptr);
    std::ostringstream stream;
    // The last two arguments turn off pretty printing and choose the binary form.
    gltf.WriteGltfSceneToStream(&file_, stream, false, true);
    return stream.str();
  }

 private:
  /// Stores `get(item)` for every item, and returns the accessor's index.
  template <class Items, class Get>
  int Store(const Items& items, int type, int componentType, Get get) {
    std::vector<unsigned char>& data = file_.buffers[0].data;
    tinygltf::BufferView& view = file_.bufferViews.emplace_back();
    view.buffer = 0;
    // The data is a multiple of four bytes long here, thanks to the padding below, so each view
    // starts aligned for floats.
    view.byteOffset = data.size();
    for (const auto& item : items) {
      const auto value = std::invoke(get, item);
      const auto* bytes = reinterpret_cast<const unsigned char*>(&value);
      // Values are copied as they lie in memory, so what `get` returns must fit `type` and
      // `componentType`, apart from padding that a stride accounts for.
      data.insert(data.end(), bytes, bytes + sizeof value);
    }
    view.byteLength = data.size() - view.byteOffset;
    // The length is taken before this, so the padding is not part of the view. Three 16-bit
    // indices fill 6 bytes, and the next view starts at 8.
    data.resize((data.size() + 3) / 4 * 4);
    tinygltf::Accessor& accessor = file_.accessors.emplace_back();
    accessor.bufferView = static_cast<int>(file_.bufferViews.size()) - 1;
    accessor.type = type;
    accessor.componentType = componentType;
    accessor.count = items.size();
    return static_cast<int>(file_.accessors.size()) - 1;
  }

  int TextureIndex(const std::string& texture) {
    const std::string uri = toRoot_ + texture + ".png";
    // Images and textures are added in pairs, so one index serves for both.
    const int index =
        std::ranges::find(file_.images, uri, &tinygltf::Image::uri) - file_.images.begin();
    if (index == std::ssize(file_.images)) {
      file_.images.emplace_back().uri = uri;
      file_.textures.emplace_back().source = index;
    }
    return index;
  }

  int MaterialIndex(const Material& material) {
    // `materials_` grows in step with the file's list, so a position in one is the index in the
    // other.
    const int index = std::ranges::find(materials_, material) - materials_.begin();
    if (index < std::ssize(materials_)) return index;
    materials_.push_back(material);
    tinygltf::Material& out = file_.materials.emplace_back();
    out.name = material.name.empty() ? material.texture : material.name;
    auto& surface = out.pbrMetallicRoughness;
    const Color color = material.color;
    surface.baseColorFactor = {color.r, color.g, color.b, color.a};
    // glTF takes a missing factor as 1, which is fully metallic.
    surface.metallicFactor = 0.0;
    if (!material.texture.empty()) surface.baseColorTexture.index = TextureIndex(material.texture);
    out.emissiveFactor = {material.emissive.r, material.emissive.g, material.emissive.b};
    out.alphaMode = kAlphaNames[static_cast<int>(material.alpha)];
    out.doubleSided = material.doubleSided;
    // Core glTF has no field for these, so they travel as extras.
    Extras extras{{"shading", Text(kShadingNames[static_cast<int>(material.shading)])}};
    if (!material.lightmap.empty()) extras["lightmap"] = Text(material.lightmap);
    out.extras = tinygltf::Value(extras);
    return index;
  }

  tinygltf::Primitive MakePrimitive(const Surface& surface, bool skinned) {
    // All attributes are stored from this one list, which keeps their counts equal, as glTF
    // requires.
    const Welded welded(surface);
    tinygltf::Primitive out;
    const auto attribute = [&](const char* name, int type, int componentType, auto get) {
      out.attributes[name] = Store(welded.vertices, type, componentType, get);
    };
    Bounds box;
    attribute("POSITION", TINYGLTF_TYPE_VEC3, kFloat, [&](const Vertex& v) {
      box.Include(Mirrored(v.position));
      return Mirrored(v.position);
    });
    // glTF requires bounds for positions. `box` is filled while `Store` runs, so they can be set
    // only now, while this accessor is still the last.
    file_.accessors.back().minValues = {box.min.x, box.min.y, box.min.z};
    file_.accessors.back().maxValues = {box.max.x, box.max.y, box.max.z};
    attribute("NORMAL", TINYGLTF_TYPE_VEC3, TINYGLTF_COMPONENT_TYPE_BYTE, [](const Vertex& v) {
      // Three bytes would leave the next normal unaligned, so a fourth, always 0, follows. The
      // stride below makes readers skip it. An upward normal is stored as 0, 127, 0, 0.
      return glm::i8vec4(glm::round(Mirrored(v.normal) * 127.0f), 0);
    });
    file_.accessors.back().normalized = true;
    file_.bufferViews.back().byteStride = sizeof(glm::i8vec4);
    attribute("COLOR_0", TINYGLTF_TYPE_VEC4, kByte,
              [](const Vertex& v) { return ToBytes(v.color); });
    file_.accessors.back().normalized = true;
    const bool lightmapped = !surface.material.lightmap.empty();
    // glTF numbers its uv sets from 0 without gaps, so a lightmap brings the first set along even
    // when there is no texture and it is all zero.
    if (lightmapped || !surface.material.texture.empty()) {
      attribute("TEXCOORD_0", TINYGLTF_TYPE_VEC2, kFloat, &Vertex::uv);
    }
    if (lightmapped) {
      attribute("TEXCOORD_1", TINYGLTF_TYPE_VEC2, TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT,
                [](const Vertex& v) { return glm::u16vec2(glm::round(v.lightUv * 65535.0f)); });
      file_.accessors.back().normalized = true;
    }
    if (skinned) {
      attribute("JOINTS_0", TINYGLTF_TYPE_VEC4, kByte, &Vertex::joints);
      attribute("WEIGHTS_0", TINYGLTF_TYPE_VEC4, kFloat, &Vertex::weights);
    }
    out.indices =
        welded.vertices.size() < 0xFFFF
            ? Store(welded.indices, TINYGLTF_TYPE_SCALAR, TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT,
                    [](std::uint32_t i) { return static_cast<std::uint16_t>(i); })
            : Store(welded.indices, TINYGLTF_TYPE_SCALAR, TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT,
                    std::identity());
    out.mode = TINYGLTF_MODE_TRIANGLES;
    out.material = MaterialIndex(surface.material);
    return out;
  }

  // Writes only what differs from the defaults. A plain node gives an empty object, which
  // `AddNode` then leaves out.
  static Extras NodeExtras(const Node& node) {
    using tinygltf::Value;
    Extras extras;
    if (node.lod) extras["lod"] = Value(Value::Array{Value(node.lod->x), Value(node.lod->y)});
    if (node.collider != Collider::None) {
      extras["collider"] = Text(node.collider == Collider::Box ? "box" : "mesh");
    }
    if (node.hidden) extras["hidden"] = Value(true);
    if (node.layer) extras["layer"] = Value(*node.layer);
    if (!node.tag.empty()) extras["tag"] = Text(node.tag);
    return extras;
  }

  void AddNode(const Node& node) {
    tinygltf::Node out;
    out.name = node.name;
    const Vec3 position = Mirrored(node.position);
    const Vec4 rotation = Mirrored(node.rotation);
    out.translation = {position.x, position.y, position.z};
    out.rotation = {rotation.x, rotation.y, rotation.z, rotation.w};
    // Mirroring does not change a scale along the axes.
    out.scale = {node.scale.x, node.scale.y, node.scale.z};
    if (const Extras extras = NodeExtras(node); !extras.empty())
      out.extras = tinygltf::Value(extras);
    if (!node.surfaces.empty()) {
      // The first vertex decides for the whole node, so its surfaces must be all skinned or all
      // rigid. `Node::Add` keeps empty meshes out; `at` throws on one added by other means.
      const bool skinned = node.surfaces[0].mesh.vertices.at(0).weights != Vec4(0.0f);
      // The file has a single skin, which `AddSkin` writes after the nodes.
      if (skinned) out.skin = 0;
      out.mesh = static_cast<int>(file_.meshes.size());
      tinygltf::Mesh& mesh = file_.meshes.emplace_back();
      mesh.name = node.name;
      for (const Surface& surface : node.surfaces) {
        mesh.primitives.push_back(MakePrimitive(surface, skinned));
      }
    }
    // `at` throws if the parent comes later in the model than its child.
    std::vector<int>& siblings = node.parent.empty()
                                     ? file_.scenes[0].nodes
                                     : file_.nodes.at(model_.IndexOf(node.parent)).children;
    // The size before the push is this node's own index. `siblings` may point into `file_.nodes`,
    // so it must be used before that list grows.
    siblings.push_back(static_cast<int>(file_.nodes.size()));
    file_.nodes.push_back(std::move(out));
  }

  void AddSkin() {
    tinygltf::Skin& skin = file_.skins.emplace_back();
    // Keeps the order of `Model::joints`, which the vertices' joint numbers refer to.
    for (const std::string& joint : model_.joints) skin.joints.push_back(model_.IndexOf(joint));
    // The inverse of a joint's rest pose takes vertices from the model's space to the joint's.
    skin.inverseBindMatrices = Store(skin.joints, TINYGLTF_TYPE_MAT4, kFloat, [&](int node) {
      return Mirrored(glm::inverse(model_.ToModel(model_.nodes[node])));
    });
  }

  void AddAnimation(const Animation& animation) {
    tinygltf::Animation& out = file_.animations.emplace_back();
    out.name = animation.name;
    out.extras = tinygltf::Value(Extras{{"loop", tinygltf::Value(animation.loop)}});
    for (const Animation::Track& track : animation.tracks) {
      const auto add = [&](const char* property, const auto& keys, int type, auto get) {
        // A property without keys gets no channel, so the animation leaves it alone.
        if (keys.empty()) return;
        tinygltf::AnimationChannel& channel = out.channels.emplace_back();
        channel.sampler = static_cast<int>(out.samplers.size());
        channel.target_node = model_.IndexOf(track.node);
        channel.target_path = property;
        tinygltf::AnimationSampler& sampler = out.samplers.emplace_back();
        sampler.input = Store(keys, TINYGLTF_TYPE_SCALAR, kFloat, [](auto& k) { return k.time; });
        // Keys must be in order of time, as the first and last serve as the bounds. These have to
        // be set before the values are stored, which adds another accessor.
        file_.accessors.back().minValues = {keys.front().time};
        file_.accessors.back().maxValues = {keys.back().time};
        sampler.output = Store(keys, type, kFloat, get);
      };
      const auto mirrored = [](const auto& key) { return Mirrored(key.value); };
      add("translation", track.positions, TINYGLTF_TYPE_VEC3, mirrored);
      add("rotation", track.rotations, TINYGLTF_TYPE_VEC4, mirrored);
      add("scale", track.scales, TINYGLTF_TYPE_VEC3, &Animation::Key<Vec3>::value);
    }
  }

  // Only referred to, so the model must outlive the writer.
  const Model& model_;
  std::string toRoot_;
  tinygltf::Model file_;
  // What `file_.materials` was made from, in the same order.
  std::vector<Material> materials_;
};

}  // namespace

void Model::Save(const std::string& path) const {
  // The whole file is built in memory first, so a model that throws on the way writes nothing.
  WriteFile(path + ".glb", Writer(*this, path).Bytes());
}

}  // namespace bake
