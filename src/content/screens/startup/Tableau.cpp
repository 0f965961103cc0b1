#include "content/screens/startup/Tableau.h"

#include "content/screens/kit/Kit.h"

namespace game {
namespace {

using namespace kit;

/// The layers reach this far beyond each side, so that drifting never uncovers an edge.
constexpr float kOverhang = 50.0f;

}  // namespace

void AddTableau(Object& parent, const Tableau& tableau, Clip& clip) {
  Object& window = AddBox(parent, tableau.name);
  window.Add<Group>().clips = true;
  for (const Tableau::Layer& layer : tableau.layers) {
    const std::string path = fmt::format("Story/{}/{}", tableau.name, layer.name);
    AddPicture(window, layer.name, Fill().Inset(-kOverhang, 0), path).fit = Image::Fit::Cover;
    const Vec3 half{layer.travel * 0.5f, 0.0f};
    clip.Position(std::string(layer.name), {{0.0f, -half}, {clip.length, half}});
  }
}

Tableau ValleyTableau() {
  return {"Valley",
          {{"Sky", {-8, 0}}, {"Birds", {70, 14}}, {"Village", {-34, 0}}, {"Meadow", {-90, 0}}}};
}

}  // namespace game
