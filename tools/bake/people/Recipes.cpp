/*
 * Makes one recipe for each character in the cast, which builds the figure, paints its texture and
 * saves both texture and model under one path.
 */
#include "bake/figure/Export.h"
#include "bake/figure/Painter.h"
#include "bake/kit/Recipe.h"
#include "bake/people/Cast.h"

namespace bake::people {
namespace {

constexpr int kTextureSize = 384;

void BakePerson(const Character& character, const std::string& path) {
  Figure figure;
  BuildPerson(figure, character);
  const std::vector<Triangle> triangles = Unwrap(figure, kTextureSize, kTextureSize);
  Painter(figure, triangles, kTextureSize, kTextureSize).Paint().Save(path);
  ToModel(figure, triangles, path, kWeapon).Save(path);
}

const std::vector<Recipe> kRecipes = [] {
  std::vector<Recipe> recipes;
  for (const Character& character : Cast()) {
    const std::string path = std::string("People/") + character.name;
    // Keeps a reference to the character but a copy of the path, so the cast must outlive the
    // recipes.
    recipes.emplace_back(path, [&character, path] { BakePerson(character, path); });
  }
  return recipes;
}();

}  // namespace
}  // namespace bake::people
