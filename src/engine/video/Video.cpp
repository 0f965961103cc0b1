/*
 * Plays one film at a time while the game is held. Play opens the file and fills `showing`; from
 * then on Tick moves the clock, starts the sound and has the film decode up to that time, while
 * Draw paints the picture reached. A film that was opened ends in Stop alone, whether it runs out,
 * is skipped or is replaced, so each hold gets its release.
 */
#include "engine/video/Video.h"

#include <optional>

#include "engine/audio/Audio.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/Canvas2D.h"
#include "engine/render/Render.h"
#include "engine/storage/Files.h"
#include "engine/storage/Resources.h"
#include "engine/video/Film.h"

namespace engine::video {
namespace {

/// The touch that started a film must not end it.
constexpr float kEarliestSkip = 0.3f;

struct Showing {
  std::unique_ptr<Film> film;
  Skip skip;
  std::function<void()> finished;
  float seconds = 0.0f;
  bool started = false;
};
std::optional<Showing> showing;

std::unique_ptr<Film> Open(std::string_view path) {
  const std::string file =
      path.starts_with('/') ? std::string(path) : resources::Find(path, ".mp4").value_or("");
  if (file.empty() || !files::Exists(file)) return nullptr;
  try {
    return std::make_unique<Film>(file);
  } catch (const std::runtime_error& error) {
    log::Warning("Cannot play {}: {}", file, error.what());
    return nullptr;
  }
}

bool WantsToSkip() {
  return input::PointerPressed() || input::KeyUp(Key::Escape) || input::KeyDown(Key::Space) ||
         input::KeyDown(Key::Return) || input::KeyDown(Key::MouseLeft);
}

void Tick(float seconds) {
  if (!showing) return;
  // The first frame may follow a long load, so the clock and the sound start here, together.
  if (std::exchange(showing->started, true)) {
    // The first tick's length is dropped, so the film is first asked for time 0, which still
    // decodes its opening picture.
    showing->seconds += seconds;
  } else if (const auto sound = showing->film->ReadSound(audio::kMixRate); !sound.empty()) {
    audio::PlaySoundtrack(sound, Film::kChannels, audio::kMixRate);
  }
  const bool skipped =
      showing->skip == Skip::OnTouch && showing->seconds > kEarliestSkip && WantsToSkip();
  if (skipped || !showing->film->AdvanceTo(showing->seconds)) Stop();
}

}  // namespace

// Stopping a film calls its `finished`, which may start another one, hence the loop before the new
// film is opened.
void Play(std::string_view path, Skip skip, std::function<void()> finished) {
  while (Playing()) Stop();
  std::unique_ptr<Film> film = render::HasWindow() ? Open(path) : nullptr;
  if (!film) {
    if (finished) finished();
    return;
  }
  static bool ticking = false;
  if (!std::exchange(ticking, true)) app::Ticked().Add(Tick);
  showing = Showing{std::move(film), skip, std::move(finished)};
  app::Hold();
  // NOLINTNEXTLINE(clang-analyzer-cplusplus.NewDeleteLeaks): the film lives on in `showing`.
}

bool Playing() { return showing.has_value(); }

void Stop() {
  if (!showing) return;
  // Moved out before the reset destroys it, and called last, so that the callback may already play
  // the next film.
  const std::function<void()> finished = std::move(showing->finished);
  showing.reset();
  audio::StopSoundtrack();
  app::Release();
  if (finished) finished();
}

void Draw(Canvas2D& canvas) {
  const Vec2 screen = app::ScreenSize();
  canvas.DrawRect({}, {{}, screen}, colors::kBlack);
  if (!showing || !showing->film->picture()) return;
  const Texture& picture = showing->film->picture();
  const Vec2 fit = screen / picture.size();
  // The smaller ratio keeps the whole picture visible: 1280x720 on a 2400x1080 screen gives ratios
  // 1.875 and 1.5, so it is drawn 1920x1080 with 240 of black on either side.
  const Vec2 size = picture.size() * std::min(fit.x, fit.y);
  canvas.DrawRect(picture, {(screen - size) * 0.5f, size});
}

}  // namespace engine::video
