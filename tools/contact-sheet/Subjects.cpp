/*
 * Fills contact sheets with models, animation clips or views of a place. The three Shoot functions
 * follow one path: MakeSheet picks the layout, a scene is opened, the camera is set, and
 * Sheet::Shoot captures the views before Save writes the file. Studio is the scene for models and
 * clips, while ShootPlace builds its own and also prints drawing figures. When nothing matches,
 * Save throws.
 */
#include "contact-sheet/Subjects.h"

#include <fmt/core.h>

#include <chrono>
#include <filesystem>

#include "contact-sheet/Sheet.h"
#include "content/levels/Place.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/core/Strings.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Model.h"
#include "engine/storage/Resources.h"

namespace sheets {

using namespace engine;

namespace {

constexpr float kStudioLens = 28.0f;
constexpr float kWeaponLens = 50.0f;
constexpr float kEyeHeight = 1.7f;

// A cell size counts only when it has exactly two numbers, and a column count only above 0;
// otherwise the subject's own values apply.
Sheet MakeSheet(const Request& request, int width, int height, int columns) {
  const bool sized = request.cell.size() == 2;
  return {sized ? request.cell[0] : width, sized ? request.cell[1] : height,
          request.columns > 0 ? request.columns : columns};
}

/// Places are left out: they have a subject of their own.
std::vector<std::string> FindModels(const std::string& pattern) {
  const std::filesystem::path root = resources::BakedFolder();
  std::vector<std::string> paths;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
    if (entry.path().extension() != ".glb") continue;
    const std::string path = entry.path().lexically_relative(root).replace_extension();
    if (strings::Contains(path, pattern) && !path.starts_with("Places/")) paths.push_back(path);
  }
  // Folder iteration has no set order, so sorting keeps sheets comparable between runs.
  std::ranges::sort(paths);
  return paths;
}

/// One model on a plain floor, in daylight.
struct Studio {
  Studio(const std::string& path, bool firstPerson) {
    Open([&] {
      model = scene::Create("Subject").Add<Model>(path);
      camera = scene::Create("Camera").Add<Camera>();
      camera->fieldOfView = firstPerson ? kWeaponLens : kStudioLens;
      camera->nearPlane = 0.02f;
      scene::Create("Sun", kZero, Euler(48, firstPerson ? 30 : 160, 0))
          .Add<Light>(LightKind::Sun, Color::Hex(0xFFEBC8), 0.75f);
      if (firstPerson || model->bounds().empty()) return;
      for (const auto& renderer : model->renderers()) {
        // Only the versions for close range stay, now visible at any distance, or a far camera
        // could show a coarser one. triangles() counts the same ones.
        if (renderer->nearestDistance > 0.0f) renderer->SetEnabled(false);
        renderer->farthestDistance = kInfinity;
      }
      const bool skinned = std::ranges::any_of(
          model->renderers(), [](const auto& part) { return !part->mesh->skin.empty(); });
      // Skinned models stand on y 0, others on their lowest point; the gap of 0.002 keeps the
      // floor from coinciding with a flat underside.
      scene::Create("Floor", kUp * (skinned ? 0.0f : model->bounds().min.y - 0.002f))
          .Add<MeshRenderer>(meshes::Plane({200, 200}),
                             Material{.color = Color::Hex(0x494A45), .shading = Shading::Baked});
    });
    // Open has run the builder by now, so `model` is set.
    box = model->bounds();
  }

  void Orbit(float angle) const {
    const float radius = Length(box.size()) * 0.5f;
    const Quat turn = Euler(14.0f, 180.0f + angle, 0.0f);
    // Backs off until half the box's diagonal fills half the view, with 5% to spare: a radius of 1
    // gives 1.05 / tan(14 degrees), about 4.2.
    const float distance = 1.05f * radius / std::tan(kStudioLens * 0.5f * kDegToRad);
    camera->object().SetRotation(turn).SetPosition(box.center() - turn * kForward * distance);
  }

  int triangles() const {
    std::size_t indices = 0;
    for (const auto& renderer : model->renderers()) {
      if (renderer->nearestDistance > 0.0f) continue;
      for (const Mesh::Section& section : renderer->mesh->sections) indices += section.indexCount;
    }
    return static_cast<int>(indices / 3);
  }

  Handle<Model> model;
  Handle<Camera> camera;
  Bounds box;
};

// A missing field and one that is not a number both count as 0, so poses and extras may leave out
// trailing fields.
float Field(const std::vector<std::string>& fields, std::size_t index) {
  return index < fields.size() ? strings::ParseFloat(fields[index]).value_or(0.0f) : 0.0f;
}

// If the first field is a number, the pose is a position, pitch and yaw. Otherwise it names a
// marker: "Door,90" stands 1.7 above Door and faces yaw 90, while plain "Door" keeps the marker's
// own rotation.
void Pose(Object& camera, Object& place, const std::string& pose) {
  const std::vector<std::string> f = strings::Split(pose, ',');
  if (strings::ParseFloat(f.at(0))) {
    camera.SetPosition({Field(f, 0), Field(f, 1), Field(f, 2)});
    camera.SetEulerAngles({Field(f, 3), Field(f, 4), 0.0f});
    return;
  }
  const Object& marker = place.Part(f[0]);
  camera.SetPosition(marker.position() + kUp * kEyeHeight);
  camera.SetRotation(f.size() > 1 ? Euler(0.0f, Field(f, 1), 0.0f) : marker.rotation());
}

double MillisecondsForAFrame(int frames) {
  // Drawn before the clock starts, so that work done only on the first draw isn't counted.
  // `frames` must be above 0.
  render::DrawOffscreen();
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < frames; ++i) render::DrawOffscreen();
  const std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - start;
  return spent.count() / frames;
}

}  // namespace

void ShootModels(const Request& request) {
  Sheet sheet =
      request.firstPerson ? MakeSheet(request, 480, 270, 4) : MakeSheet(request, 320, 320, 6);
  for (const std::string& path : FindModels(request.subject)) {
    const Studio studio(path, request.firstPerson);
    if (studio.box.empty()) continue;
    for (const float angle : request.angles) {
      if (!request.firstPerson) studio.Orbit(angle);
      sheet.Shoot(fmt::format("{}  {}", path, studio.triangles()));
    }
  }
  sheet.Save(request.output);
}

void ShootClips(const Request& request) {
  // At least two, because clips that don't loop divide by frames - 1 below.
  const int frames = request.columns > 1 ? request.columns : 6;
  Sheet sheet =
      MakeSheet(request, request.firstPerson ? 320 : 220, request.firstPerson ? 180 : 220, frames);
  for (const SharedClip& clip : LoadClips(request.subject)) {
    if (!strings::Contains(clip->name, request.clip)) continue;
    const Studio studio(request.subject, request.firstPerson);
    if (!request.firstPerson) studio.Orbit(request.angles.at(0));
    auto& player = studio.model->object().Add<ClipPlayer>();
    ClipPlayer::Playback& playback = player.Add(clip);
    // Looping could wrap the last sample, taken at exactly the clip's length, back to the start.
    playback.wrap = Wrap::Hold;
    player.Play();
    for (int i = 0; i < frames; ++i) {
      // A loop ends where it starts, so its end is left out. For 1.2 s and six frames a loop is
      // shot at 0, 0.2 and so on to 1.0, other clips at 0, 0.24 and so on to 1.2.
      playback.time = clip->length * i / (clip->wrap == Wrap::Loop ? frames : frames - 1);
      sheet.Shoot(fmt::format("{}  {:.2f} s", clip->name, playback.time));
    }
  }
  sheet.Save(request.output);
}

void ShootPlace(const Request& request) {
  Sheet sheet =
      request.poses.size() > 1 ? MakeSheet(request, 960, 540, 2) : MakeSheet(request, 1280, 720, 1);
  Handle<Object> place;
  Handle<Camera> camera;
  Open([&] {
    place = game::LoadPlace(scene::Create("Level"), request.subject);
    camera = scene::Create("Camera").Add<Camera>();
    camera->fieldOfView = request.fieldOfView;
    for (const std::string& extra : request.extras) {
      const std::vector<std::string> f = strings::Split(extra, ',');
      scene::Create("Extra", {Field(f, 1), Field(f, 2), Field(f, 3)}, Euler(0, Field(f, 4), 0))
          .Add<Model>(f.at(0));
    }
  });
  for (const std::string& pose : request.poses) {
    Pose(camera->object(), *place, pose);
    // A lone pose passes an empty caption, for which Caption draws no label.
    sheet.Shoot(request.poses.size() > 1 ? pose : "");
    // Read before the timing below, which draws further frames.
    const render::Statistics drawn = render::LastFrame();
    fmt::print("{}: {} triangles, {} draw calls", pose, drawn.triangles, drawn.drawCalls);
    if (request.timedFrames > 0)
      fmt::print(", {:.1f} ms", MillisecondsForAFrame(request.timedFrames));
    fmt::print("\n");
  }
  sheet.Save(request.output);
}

}  // namespace sheets
