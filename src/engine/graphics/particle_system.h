#pragma once

#include <vector>

#include "engine/graphics/projection.h"
#include "engine/graphics/renderer.h"
#include "engine/graphics/sprite.h"
#include "engine/math/random.h"

namespace hedgelight {

/// Where particles are born, in the emitter's x-y plane (the sphere excepted).
enum class EmitterShape { Point, Circle, Ring, Box, Sphere };
constexpr std::string_view EnumNames(EmitterShape) { return "Point Circle Ring Box Sphere"; }

struct ParticleBurst {
  float time = 0;  ///< Seconds into each cycle.
  int count = 0;

  static void Describe(TypeInfo<ParticleBurst>& type);
};

/// Emits small sprites that face the camera. Like a sprite it works in its object's x-y plane, and
/// a negative scale mirrors it. Pairs of numbers are ranges that each particle draws from; these
/// draws never touch the game's random numbers.
class ParticleSystem : public Renderer {
 public:
  Asset<Sprite> sprite;  ///< The texture sheet's sprite; a soft dot if there is none.
  bool additive = false;
  bool playOnEnable = true;
  bool loop = true;
  bool prewarm = false;    ///< Starts as though it had been playing for a lifetime.
  bool worldSpace = true;  ///< Whether particles stay behind when the emitter moves.
  float duration = 1;      ///< Seconds of one cycle.
  float rate = 10;         ///< Particles a second.
  std::vector<ParticleBurst> bursts;
  int maxParticles = 256;

  EmitterShape shape = EmitterShape::Point;
  float radius = 0.5f;
  Vector2 boxSize = Vector2::one;
  float direction = 90;  ///< Degrees anticlockwise from x. Rings and spheres emit outwards.
  float spread = 360;    ///< The whole width of the fan around `direction`, in degrees.

  Vector2 lifeSeconds{1, 1};
  Vector2 speed{1, 1};   ///< World units a second.
  Vector2 rotation;      ///< Degrees at birth.
  Vector2 spin;          ///< Degrees a second.
  Vector2 acceleration;  ///< Not a range: x and y, in units a second squared.
  float drag = 0;        ///< The share of its speed that a particle loses in a second.

  float startSize = 0.5f;  ///< The mean of width and height in world units; keeps the shape.
  float startSizeX = 0;    ///< When above 0, these two set the width and the height instead.
  float startSizeY = 0;
  float sizeVariation = 0;  ///< A particle may be smaller by up to this share.
  Color startColor = Color::white;
  /// Factors at even steps from birth to death, with straight lines between: [0, 1, 0] fades in and
  /// out. An empty list changes nothing.
  std::vector<float> sizeOverLife;
  std::vector<float> alphaOverLife;
  std::vector<Color> colorOverLife;

  static void Describe(TypeInfo<ParticleSystem>& type);

  /// Both also act on the systems below this one. `Play` changes nothing while it is emitting, and
  /// after `Stop` the live particles finish.
  void Play();
  void Stop();
  /// Whether it is emitting, or has reached its end by itself and still has live particles.
  bool isPlaying() const { return state_ != State::Stopped; }
  int particleCount() const { return static_cast<int>(particles_.size()); }

  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;
  std::optional<Rect> Prepare(const Projection& view) override;
  void Draw(Painter& painter) override;

 private:
  enum class State { Stopped, Starting, Emitting, Finishing };

  struct Particle {
    Vector3 position;
    Vector3 velocity;
    float age = 0;
    float lifetime = 0;
    float scale = 1;
    float rotation = 0;
    float spin = 0;
  };
  struct Placed {
    Quad quad;
    Color color;
  };

  void Begin();
  void Simulate(float seconds);
  void MoveParticles(float seconds);
  void RunEmitter(float seconds);
  void Emit(int count);
  Vector3 PickDirection();
  Vector3 PickPosition(Vector3 heading);
  float Pick(Vector2 range) { return random_.Range(range.x, range.y); }
  const Sprite& picture() const { return sprite ? *sprite : Sprite::SoftDisc(); }
  Vector2 baseSize() const;

  State state_ = State::Stopped;
  float cycleTime_ = 0;
  float owed_ = 0;  ///< The fraction of a particle that `rate` has built up.
  RandomStream random_;
  std::vector<Particle> particles_;
  std::vector<Placed> placed_;
};

}  // namespace hedgelight
