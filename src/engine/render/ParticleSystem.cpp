/*
 * Emits, moves and draws particles. Begin only marks a start; the next LateUpdate carries it out,
 * and Advance then ages and moves the particles, drops expired ones and has EmitDue add new ones.
 * Both ways of emitting end in the Emit that takes a world position, which stores the particle in
 * world space or relative to the object, and Submit turns it back to draw a sprite.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/core/Time.h"
#include "engine/render/DrawList.h"

namespace engine {
namespace {

constexpr float kEarthGravity = 9.81f;
constexpr float kPrewarmStep = 0.1f;

std::uint64_t NextSeed() {
  static std::uint64_t count = 0;
  return ++count * 0x9E3779B97F4A7C15;
}

/// Where a particle starts and which way it goes, in the system's own space.
Ray Departure(const ParticleSystem& system, RandomStream& random) {
  using Shape = ParticleSystem::Shape;
  switch (system.shape) {
    case Shape::Cone: {
      const Vec2 spot = random.InsideUnitCircle();
      // The lean grows with the distance from the middle: halfway out in a cone of 30 degrees it
      // is 15.
      const float lean = Length(spot) * system.coneAngle * kDegToRad;
      return {Vec3(spot * system.radius, 0.0f),
              Vec3(Normalized(spot) * std::sin(lean), std::cos(lean))};
    }
    case Shape::Sphere:
    case Shape::Hemisphere: {
      Vec3 spot = random.InsideUnitSphere();
      if (system.shape == Shape::Hemisphere) spot.z = std::abs(spot.z);
      return {spot * system.radius, Normalized(spot)};
    }
    case Shape::Box: {
      const Vec3 spot{random.Range(-0.5f, 0.5f), random.Range(-0.5f, 0.5f),
                      random.Range(-0.5f, 0.5f)};
      return {spot * system.boxSize, kForward};
    }
    case Shape::Ring:
      break;
  }
  const Vec3 outwards(Normalized(random.InsideUnitCircle()), 0.0f);
  return {outwards * system.radius, outwards};
}

}  // namespace

// Keys must be in rising order. With keys at 0, 0.4 and 1, a value of 0.7 mixes the last two
// halfway; past the last key its colour holds.
Color Gradient::Evaluate(float at) const {
  if (keys.empty()) return colors::kWhite;
  for (std::size_t i = 1; i < keys.size(); ++i) {
    if (at >= keys[i].at) continue;
    return Lerp(keys[i - 1].color, keys[i].color, InverseLerp(keys[i - 1].at, keys[i].at, at));
  }
  return keys.back().color;
}

ParticleSystem::ParticleSystem() : random_(NextSeed()) {}

void ParticleSystem::Play() {
  for (ParticleSystem* system : object().GetAllInChildren<ParticleSystem>()) {
    if (!system->playing_) system->Begin();
  }
}

void ParticleSystem::Stop() {
  for (ParticleSystem* system : object().GetAllInChildren<ParticleSystem>()) {
    // Leaves the particles in place, and cancels a start that LateUpdate has not yet carried out.
    system->playing_ = false;
  }
}

void ParticleSystem::Clear() {
  for (ParticleSystem* system : object().GetAllInChildren<ParticleSystem>()) {
    system->particles_.clear();
  }
}

void ParticleSystem::Emit(int count) {
  const Object& self = object();
  for (int i = 0; i < count && particleCount() < maxParticles; ++i) {
    const Ray launch = Departure(*this, random_);
    Emit(self.TransformPoint(launch.origin),
         self.TransformDirection(launch.direction) * Draw(speed) * self.scale().x);
  }
}

void ParticleSystem::Emit(Vec3 position, Vec3 velocity) {
  if (particleCount() >= maxParticles) return;
  played_ = true;
  if (!worldSpace) {
    // Leaves the object's scale out of the stored position, as Submit applies only rotation and
    // position.
    position = object().InverseTransformDirection(position - object().position());
    velocity = object().InverseTransformDirection(velocity);
  }
  // The least lifetime keeps Submit from dividing by zero.
  particles_.push_back({position, velocity, 0.0f, std::max(Draw(lifetime), 0.001f),
                        Draw(size) * object().scale().x, Draw(rotation), Draw(spin),
                        random_.Range(0, columns * rows)});
}

void ParticleSystem::OnEnable() {
  Renderer::OnEnable();
  if (playOnShow) Begin();
}

void ParticleSystem::OnDisable() {
  Renderer::OnDisable();
  particles_.clear();
  playing_ = false;
}

// Leaves the clock to LateUpdate, so that settings changed before then still count.
void ParticleSystem::Begin() {
  playing_ = true;
  fresh_ = true;
}

void ParticleSystem::LateUpdate() {
  if (std::exchange(fresh_, false) && playing_) {
    played_ = true;
    clock_ = -delay;
    owed_ = 0.0f;
    // Runs through the delay and one longest lifetime in advance, so that a loop opens already
    // filled. A lifetime of 2 and a delay of 0.5 take about 25 steps.
    for (float t = 0.0f; loop && prewarm && t < lifetime.high + delay; t += kPrewarmStep) {
      Advance(kPrewarmStep);
    }
  }
  if (alive()) Advance(time::Delta());
  // Without played_, a system that has yet to start could destroy its object at once.
  if (!destroyWhenDone || !played_ || alive()) return;
  if (std::ranges::none_of(object().GetAllInChildren<ParticleSystem>(), &ParticleSystem::alive)) {
    object().Destroy();
  }
}

void ParticleSystem::Advance(float seconds) {
  Vec3 pull = force + kDown * gravity * kEarthGravity;
  if (!worldSpace) pull = object().InverseTransformDirection(pull);
  // Dividing lets positive drag slow a particle but never turn it back, however long the step.
  // Drag 2 over 0.1 seconds keeps 1 / 1.2, about 0.83.
  const float kept = 1.0f / (1.0f + drag * seconds);
  for (Particle& particle : particles_) {
    particle.age += seconds;
    particle.velocity = (particle.velocity + pull * seconds) * kept;
    particle.position += particle.velocity * seconds;
    particle.rotation += particle.spin * seconds;
  }
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
  // Comes last, so that expired particles have made room under maxParticles and new ones start at
  // age zero.
  if (playing_) EmitDue(seconds);
}

void ParticleSystem::EmitDue(float seconds) {
  const float from = clock_;
  clock_ += seconds;
  if (emitting && clock_ > 0.0f) {
    for (const Burst& burst : bursts) {
      const bool due = burst.time >= from && burst.time < clock_;
      // A step that crosses the end of a loop also fires the next round's first bursts. With
      // duration 1 and a step from 0.95 to 1.05, a burst at 0 fires now; the clock then wraps to
      // 0.05, already past it.
      if (due || (loop && burst.time < clock_ - duration)) Emit(burst.count);
    }
    owed_ += rate * seconds;
    // Carries the fraction over: at 0.4 particles a step, the third step owes 1.2, emits one and
    // keeps 0.2.
    const int whole = FloorToInt(owed_);
    owed_ -= static_cast<float>(whole);
    Emit(whole);
  }
  if (clock_ < duration) return;
  playing_ = loop;
  clock_ = duration > 0.0f ? Repeat(clock_, duration) : 0.0f;
}

void ParticleSystem::Submit(DrawList& list) {
  if (particles_.empty()) return;
  const View& view = list.view;
  const Quat turn = worldSpace ? kNoRotation : object().rotation();
  const Vec3 origin = worldSpace ? kZero : object().position();
  const Vec2 cell = 1.0f / Vec2(columns, rows);
  bool begun = false;
  for (const Particle& particle : particles_) {
    const float life = particle.age / particle.lifetime;
    const float growth = sizeOverLife.keys.empty() ? 1.0f : sizeOverLife.Evaluate(life);
    const float half = particle.size * growth * 0.5f;
    const Vec3 center = origin + turn * particle.position;
    const auto [right, up] = Axes(view, particle, center, turn * particle.velocity, half);
    Color tint = color * colorOverLife.Evaluate(life);
    // A puff that drifts into the camera would fill the screen, at great cost and to no end.
    if (half > 0.25f && facing == Facing::Camera && !view.orthographic) {
      // For a half size of 2, alpha is zero at a distance of 1.4 and halved at 2.3.
      tint.a *= InverseLerp(0.7f, 1.6f, Distance(center, view.eye) / half);
    }
    if (tint.a < 0.01f || !view.Sees(center, Length(right + up))) continue;

    if (!std::exchange(begun, true)) list.BeginSprites(texture, shading, object().position());
    // Life stays under 1, as Advance removes expired particles. With 4 columns and 2 rows, life
    // 0.7 gives frame 5: column 1, row 1.
    const int frame = randomFrame ? particle.frame : Truncate(life * columns * rows);
    list.AddSprite(center, right, up, tint, {Vec2(frame % columns, frame / columns) * cell, cell});
  }
}

std::pair<Vec3, Vec3> ParticleSystem::Axes(const View& view, const Particle& particle, Vec3 center,
                                           Vec3 velocity, float half) const {
  if (facing == Facing::Velocity) {
    // Here the sprite ignores its rotation and lengthens with speed: half 0.1, speed 10 and
    // stretch 0.02 give an up of length 0.2.
    const Vec3 along = Normalized(velocity);
    return {Normalized(Cross(view.ToViewer(center), along)) * half,
            along * half + velocity * stretch * 0.5f};
  }
  const Vec3 x = facing == Facing::Level ? kRight : view.right;
  const Vec3 y = facing == Facing::Level ? kForward : view.up;
  const float sine = std::sin(particle.rotation * kDegToRad) * half;
  const float cosine = std::cos(particle.rotation * kDegToRad) * half;
  return {x * cosine - y * sine, x * sine + y * cosine};
}

}  // namespace engine
