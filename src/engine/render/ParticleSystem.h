#pragma once

#include <vector>

#include "engine/animation/Clip.h"
#include "engine/core/Random.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace engine {

struct View;

/// A number drawn anew for each particle.
struct Spread {
  Spread(float value) : low(value), high(value) {}
  Spread(float from, float to) : low(from), high(to) {}

  float low;
  float high;
};

/// A colour over the range 0 to 1: keys in rising order. White when there are none.
struct Gradient {
  struct Key {
    float at;
    Color color;
  };

  Gradient() = default;
  Gradient(std::initializer_list<Key> list) : keys(list) {}

  Color Evaluate(float at) const;

  std::vector<Key> keys;
};

/// Small pictures that are thrown out, drift and die: smoke, sparks, dust, rain.
class ParticleSystem final : public Renderer {
 public:
  enum class Shape {
    Cone,        ///< From a disc of `radius`, up to `coneAngle` away from the object's z.
    Sphere,      ///< From within `radius`, outwards.
    Hemisphere,  ///< The half of that towards z.
    Box,         ///< From within `boxSize`, along z.
    Ring,        ///< From a circle of `radius` around z, outwards.
  };
  enum class Facing {
    Camera,
    Velocity,  ///< The picture's top leads, and it is drawn out by `stretch`.
    Level,     ///< Flat on the ground: ripples and shock waves.
  };
  struct Burst {
    float time;
    int count;
  };

  ParticleSystem();

  // Emission.
  bool playOnShow = true;
  bool loop = false;
  /// A looping system starts as if it had been running for a while.
  bool prewarm = false;
  /// Destroys the object once it has played and the last particle is gone.
  bool destroyWhenDone = false;
  /// Off stops `rate` and `bursts` without stopping the system.
  bool emitting = true;
  float delay = 0.0f;
  float duration = 1.0f;
  float rate = 0.0f;  ///< Particles a second.
  std::vector<Burst> bursts;
  int maxParticles = 300;
  Shape shape = Shape::Cone;
  float radius = 0.0f;
  float coneAngle = 25.0f;
  Vec3 boxSize = kOne;

  // A new particle. Sizes and speeds grow with the object's scale.
  Spread lifetime = 1.0f;
  Spread speed = 1.0f;
  Spread size = 1.0f;
  Spread rotation = 0.0f;
  Spread spin = 0.0f;  ///< Degrees a second.
  Color color;

  // Its life.
  /// Off makes the particles move with the object.
  bool worldSpace = true;
  float gravity = 0.0f;  ///< As a share of the earth's.
  Vec3 force;            ///< Acceleration in world space.
  float drag = 0.0f;     ///< The share of its speed lost in a second, roughly.
  /// Factors, over a life that runs from 0 to 1.
  Curve<float> sizeOverLife;
  Gradient colorOverLife;

  // Its look.
  /// When empty, a soft round spot.
  Texture texture;
  /// Unlit, Additive, or Lit for smoke and dust that should darken at night.
  Shading shading = Shading::Unlit;
  Facing facing = Facing::Camera;
  float stretch = 0.05f;  ///< Seconds of travel added to the length.
  /// The texture as a sheet of frames, played once over a life or else picked at random.
  int columns = 1;
  int rows = 1;
  bool randomFrame = false;

  /// Play, Stop and Clear also act on the systems below this object.
  /// Starts emitting from the beginning, unless it is emitting already.
  void Play();
  /// The particles in the air live on.
  void Stop();
  void Clear();
  /// That many at once, playing or not.
  void Emit(int count);
  /// One particle, with a position and velocity in world space.
  void Emit(Vec3 position, Vec3 velocity);

  bool playing() const { return playing_; }
  bool alive() const { return playing_ || !particles_.empty(); }
  int particleCount() const { return static_cast<int>(particles_.size()); }

  void Submit(DrawList& list) override;

 private:
  struct Particle {
    Vec3 position;
    Vec3 velocity;
    float age;
    float lifetime;
    float size;
    float rotation;
    float spin;
    int frame;
  };

  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

  void Begin();
  void Advance(float seconds);
  void EmitDue(float seconds);
  /// Half the sides of a particle's quad.
  std::pair<Vec3, Vec3> Axes(const View& view, const Particle& particle, Vec3 center, Vec3 velocity,
                             float half) const;
  float Draw(Spread spread) { return random_.Range(spread.low, spread.high); }

  std::vector<Particle> particles_;
  RandomStream random_;
  float clock_ = 0.0f;
  float owed_ = 0.0f;  ///< The fraction of a particle that `rate` has not yet given.
  bool playing_ = false;
  bool fresh_ = false;  ///< Told to play; its maker may still be setting its fields.
  bool played_ = false;
};

}  // namespace engine
