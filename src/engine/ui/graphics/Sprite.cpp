/*
 * Makes sprites from resource paths, one with a border or a whole sorted folder.
 */
#include "engine/ui/graphics/Sprite.h"

#include <cstring>

#include "engine/storage/Resources.h"

namespace engine {

Sprite Sprite::Sliced(std::string_view path, float borderPixels, float pixelsPerUnit) {
  Sprite sprite(path);
  sprite.border = borderPixels;
  sprite.pixelsPerUnit = pixelsPerUnit;
  return sprite;
}

std::vector<Sprite> Sprite::Sheet(std::string_view folder) {
  std::vector<std::string> paths = resources::List(folder, ".png");
  for (std::string& path : resources::List(folder, ".jpg")) paths.push_back(std::move(path));
  // Runs of digits compare as numbers, so run2 comes before run10. Sorting also merges the two
  // lists.
  std::ranges::sort(paths, [](const std::string& a, const std::string& b) {
    return strverscmp(a.c_str(), b.c_str()) < 0;
  });
  return {paths.begin(), paths.end()};
}

std::string Sprite::name() const {
  const std::string& path = texture.path();
  // Without a slash, npos + 1 wraps round to 0, and the whole path is the name.
  return path.substr(path.rfind('/') + 1);
}

}  // namespace engine
