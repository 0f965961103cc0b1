/*
 * Draws a frame into a texture kept between calls, then either reads it back as a picture or waits
 * for the driver to finish it. Both routes share one helper, which gets a context running before
 * it touches the texture. The rest encodes pictures into files and passes settings and queries on
 * to other layers.
 */
#include "engine/render/Render.h"

#include <GLES3/gl3.h>
#include <stb_image_write.h>

#include <stdexcept>

#include "engine/core/Application.h"
#include "engine/platform/Context.h"
#include "engine/render/TextureData.h"
#include "engine/render/gl/Frame.h"
#include "engine/render/gl/Geometry.h"
#include "engine/render/gltf/ModelFile.h"
#include "engine/storage/Files.h"

namespace engine::render {
namespace {

constexpr int kJpegQuality = 88;

int quality = kHighQuality;

gl::Surface DrawIntoMemory() {
  static Texture target;
  context::EnsureRunning();
  gl::Fit(target, app::ScreenSize());
  gl::Surface surface = gl::Surface::Of(target);
  gl::DrawFrame(surface);
  return surface;
}

}  // namespace

int Quality() { return quality; }
void SetQuality(int level) { quality = std::clamp(level, kLowQuality, kHighQuality); }
Statistics LastFrame() { return gl::Tally(); }

Color Picture::At(int x, int y) const {
  // The size_t factor keeps the product from overflowing int. at() throws past the end of the
  // data, but it does not check x against the width: x 5 in a picture 4 wide reads x 1 of the next
  // row.
  const std::uint8_t* pixel = &rgba.at((std::size_t{1} * y * width + x) * 4);
  return Color::Bytes(pixel[0], pixel[1], pixel[2], pixel[3]);
}

void Picture::Save(const std::string& file) const {
  std::string bytes;
  const auto append = [](void* text, void* data, int size) {
    static_cast<std::string*>(text)->append(static_cast<const char*>(data), size);
  };
  // Encoding goes to memory first, so the file is not touched if it fails. The final 0 for PNG is
  // the stride, meaning tightly packed rows.
  const int encoded =
      file.ends_with(".jpg")
          ? stbi_write_jpg_to_func(append, &bytes, width, height, 4, rgba.data(), kJpegQuality)
          : stbi_write_png_to_func(append, &bytes, width, height, 4, rgba.data(), 0);
  if (!encoded || !files::Write(file, bytes)) throw std::runtime_error("Cannot write " + file);
}

Picture Capture() {
  const gl::Surface surface = DrawIntoMemory();
  Picture picture{static_cast<int>(surface.size.x), static_cast<int>(surface.size.y)};
  const std::size_t row = std::size_t{4} * picture.width;
  picture.rgba.resize(row * picture.height);
  std::uint8_t* const pixels = picture.rgba.data();
  surface.Use();
  glReadPixels(0, 0, picture.width, picture.height, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
  // glReadPixels delivers the bottom row first, so rows are swapped from both ends inwards. With
  // an odd height the middle row stays put.
  for (int top = 0, bottom = picture.height - 1; top < bottom; ++top, --bottom) {
    std::swap_ranges(pixels + top * row, pixels + (top + 1) * row, pixels + bottom * row);
  }
  // Alpha left over from drawing would otherwise show as transparency in a PNG.
  for (std::size_t i = 3; i < picture.rgba.size(); i += 4) pixels[i] = 255;
  return picture;
}

void DrawOffscreen() {
  DrawIntoMemory();
  // Without this the call could return with commands still queued, and a timing would miss their
  // cost.
  glFinish();
}

bool HasWindow() { return context::HasWindow(); }
std::string DriverName() { return context::DriverName(); }

void ReleaseUnused() {
  ReleaseUnusedModels();
  ReleaseUnusedTextures();
}

}  // namespace engine::render
