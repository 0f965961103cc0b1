#include "engine/video/Film.h"

#include <dlfcn.h>

#include <stdexcept>

#include "engine/storage/Resources.h"

namespace engine::video {
namespace {

/// Libraries that the decoders load in turn which, as they load, take memory that they never give
/// back. They stay once loaded, so that this happens only once.
constexpr const char* kKeptLoaded[] = {"libgomp.so.1", "libpixman-1.so.0"};

/// Loads the decoders' library, unless a film already holds it; it goes when the last film does.
std::shared_ptr<void> Decoders() {
  static std::weak_ptr<void> loaded;
  if (std::shared_ptr<void> held = loaded.lock()) return held;
  const std::string file = resources::ProgramFolder() + "/" + kDecodersFile;
  void* library = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!library) throw std::runtime_error(dlerror());
  for (const char* kept : kKeptLoaded) dlopen(kept, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
  std::shared_ptr<void> held(library, dlclose);
  loaded = held;
  return held;
}

std::unique_ptr<Track> Open(const std::shared_ptr<void>& decoders, const std::string& file,
                            Track::Kind kind) {
  const auto open = reinterpret_cast<OpenTrack>(dlsym(decoders.get(), kOpenTrack));
  if (!open) throw std::runtime_error(dlerror());
  return std::unique_ptr<Track>(open(file.c_str(), kind, Texture::kLargestSide));
}

}  // namespace

Film::Film(const std::string& file)
    : file_(file), decoders_(Decoders()), pictures_(Open(decoders_, file, Track::Kind::Pictures)) {
  if (!pictures_->exists()) throw std::runtime_error("it has no pictures");
}

Film::~Film() = default;

std::vector<std::int16_t> Film::ReadSound(int sampleRate) const {
  std::vector<std::int16_t> samples;
  const std::unique_ptr<Track> sound = Open(decoders_, file_, Track::Kind::Sound);
  while (sound->Next()) sound->AppendSound(samples, sampleRate);
  return samples;
}

bool Film::AdvanceTo(float seconds) {
  if (nextPicture_ > seconds) return true;
  while (nextPicture_ <= seconds) {
    if (!pictures_->Next()) return false;
    nextPicture_ += pictures_->frameSeconds();
  }
  int width = 0;
  int height = 0;
  if (!pictures_->CopyPicture(pixels_, width, height)) return true;
  if (picture_.size() != Vec2(width, height))
    picture_ = Texture::FromPixels(width, height, pixels_);
  picture_.Write(0, 0, width, height, pixels_);
  return true;
}

}  // namespace engine::video
