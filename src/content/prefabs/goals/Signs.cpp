/*
 * Makes the signs that mark things in the world, and the progress bar on the screen. Pins and
 * floating health bars hang on a holder that is rescaled by its distance from the camera, and
 * their visible parts are laid out in the holder's space, so they grow with it. A beacon's ring
 * and column keep their true size; only the pin above them grows.
 */
#include "content/prefabs/goals/Signs.h"

#include "engine/animation/Animator.h"
#include "engine/render/Billboard.h"
#include "engine/render/Camera.h"
#include "foundation/Layers.h"

namespace game {
namespace {

using namespace kit;

/// Keeps a sign readable from afar, by letting it grow with its distance.
class ReadableFromAfar final : public Component {
  // Runs late, to measure from where the camera ends up in this frame. Up to 12 m the scale is 1;
  // at 36 m it is 3, which looks as large as at 12 m. It overwrites any other scale set on the
  // holder.
  void LateUpdate() override {
    constexpr float kTrueSizeWithin = 12.0f;
    const Camera* camera = Camera::Main();
    // Without a main camera the last scale stays.
    if (!camera) return;
    const float distance = Distance(camera->object().position(), object().position());
    object().SetLocalScale(kOne * std::max(distance / kTrueSizeWithin, 1.0f));
  }
};

}  // namespace

Object& AddPin(Object& parent, float height, Color color) {
  Object& holder = parent.AddChild("Pin", kUp * height).SetLayer(layers::kDefault);
  holder.Add<ReadableFromAfar>();
  Billboard& pin = holder.AddChild("Head").Add<Billboard>("UI/Marker", 0.6f);
  pin.color = color;
  pin.onTop = true;
  // It ends where it began, so the loop shows no jump. The curve moves the head and not the
  // holder, so the bobbing grows along with the pin.
  const Curve<Vec3> bob{{{0.0f, kZero}, {0.8f, kUp * 0.15f}, {1.6f, kZero}}, Ease::Smooth};
  holder.Add<Animator>().AddState(Clip("Bob", 1.6f, Wrap::Loop).Position("Head", bob));
  return holder;
}

Object& AddBeacon(Object& parent, float radius, Color color) {
  Object& beacon = parent.AddChild("Beacon");
  Decal& ring = beacon.AddChild("Ring", kUp * 0.12f).Add<Decal>("UI/ThinRing", 2.0f * radius);
  ring.color = color;
  ring.shading = Shading::Additive;
  Billboard& column = beacon.AddChild("Column", kUp * 0.6f).Add<Billboard>();
  column.size = {2.0f * radius, 4.0f};
  // Additive light gets fainter as its colour gets darker, so the column glows half as strongly as
  // the ring.
  column.color = color.Scaled(0.5f);
  column.shading = Shading::Additive;
  column.upright = true;
  AddPin(beacon, 2.2f, color);
  return beacon;
}

Slider& AddProgressBar(Object& parent, Term caption) {
  Object& screen = parent.AddChild("Progress");
  screen.Add<Canvas>(1);
  Slider& bar = AddGauge(screen, "Bar", Center({0, -104}, {280, 20}));
  AddLabel(bar.object(), Top({0, -38}, {400, 34}), caption, kHeading.Shadowed());
  return bar;
}

Slider& AddFloatingBar(Object& parent, Vec3 position, float width) {
  constexpr Vec2 kSize{160.0f, 18.0f};
  Object& holder = parent.AddChild("Health", position).SetLayer(layers::kDefault);
  holder.Add<ReadableFromAfar>();
  // Turns layout units into metres: a bar 0.8 m wide has 0.005 m to the unit and is 0.09 m high.
  Canvas& canvas = holder.Add<Canvas>(kSize, width / kSize.x);
  canvas.facesCamera = true;
  canvas.seenThroughWalls = true;
  return AddGauge(holder, "Bar", Fill(), kGood);
}

}  // namespace game
