#include <fmt/core.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/render/gltf/ModelFile.h"
#include "engine/storage/Resources.h"

namespace bake {
namespace {

namespace fs = std::filesystem;
using engine::ModelFile;

int Triangles(const engine::Mesh& mesh) { return static_cast<int>(mesh.indices.size()) / 3; }

/// Within a tenth of the form's size, or 5 cm on something small.
bool SameBox(const engine::Bounds& near, const engine::Bounds& far) {
  const float tolerance = std::max(engine::Length(near.size()) * 0.1f, 0.05f);
  return engine::Distance(near.min, far.min) < tolerance &&
         engine::Distance(near.max, far.max) < tolerance;
}

// A stand-in that is heavier than its form saves nothing, and one of another size pops into view
// as it takes over; where the two meet, neither may leave a gap.
TEST(BakedArt, StandInsAreLighterAndOfTheSameSize) {
  const fs::path folder = engine::resources::BakedFolder();
  if (!fs::exists(folder / ".stamps")) GTEST_SKIP() << "nothing baked in " << folder;
  int pairs = 0;
  for (const char* kind : {"Props", "People"}) {
    for (const auto& entry : fs::directory_iterator(folder / kind)) {
      if (entry.path().extension() != ".glb") continue;
      const std::string path = fmt::format("{}/{}", kind, entry.path().stem().string());
      const ModelFile model = engine::ReadModelFile(path);
      for (const ModelFile::Node& far : model.nodes) {
        const auto near = std::ranges::find_if(model.nodes, [&](const ModelFile::Node& node) {
          return far.name == node.name + "Far" && node.mesh;
        });
        if (!far.mesh || near == model.nodes.end()) continue;
        ++pairs;
        EXPECT_LT(Triangles(*far.mesh), Triangles(*near->mesh)) << path << " " << far.name;
        EXPECT_TRUE(SameBox(near->mesh->bounds, far.mesh->bounds)) << path << " " << far.name;
        EXPECT_GT(far.nearestDistance, 0.0f) << path << " " << far.name;
        EXPECT_EQ(far.nearestDistance, near->farthestDistance) << path << " " << far.name;
      }
    }
  }
  EXPECT_GT(pairs, 0) << "no model in " << folder << " has a stand-in";
}

}  // namespace
}  // namespace bake
