#pragma once
// A simple emitter of coloured dots: while playing it emits `emissionRate` particles per game
// second at its object's world position, each flying off in a random direction at `startSpeed`
// and living `startLifetime` seconds. Particles live in world space. Directions come from
// Engine::Random, so a seeded run repeats.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Vector.h"

namespace Engine {

class ParticleSystem : public Component {
 public:
  // One live particle.
  struct Particle {
    Vector3 position;
    Vector3 velocity;
    float age = 0;
    float lifetime = 1;
    float size = 1;
    Color color = Color::white();
  };

  // Length of one emission cycle in seconds.
  float duration = 5.0f;
  // Whether the cycle repeats; otherwise emission ends after one cycle.
  bool loop = true;
  // Whether the system starts playing on its own before its first frame.
  bool playOnAwake = true;
  // Particles emitted per second.
  float emissionRate = 10.0f;
  // Seconds a particle lives.
  float startLifetime = 5.0f;
  // Speed of a new particle in world units per second.
  float startSpeed = 5.0f;
  // Size (diameter) of a particle in world units.
  float startSize = 1.0f;
  // Colour of a new particle.
  Color startColor = Color::white();
  // Upper limit of live particles; emission pauses at the limit.
  int maxParticles = 1000;
  // Sorting layer and order of the particles.
  std::string sortingLayerName = "Default";
  int sortingOrder = 0;

  // Starts (or resumes) emitting from the start of a cycle; nothing when already playing.
  void Play();
  // Stops emitting; live particles fade out on their own lifetime.
  void Stop();
  // Removes every live particle.
  void Clear() { _particles.clear(); }
  // Emits count particles at once.
  void Emit(int count);
  // True from Play until Stop, or until a one-shot cycle has ended and its particles are gone.
  bool isPlaying() const { return _playing; }
  // True while new particles are being emitted.
  bool isEmitting() const { return _emitting; }
  // Number of live particles.
  int particleCount() const { return static_cast<int>(_particles.size()); }
  // The live particles, oldest first.
  const std::vector<Particle>& particles() const { return _particles; }

  void Start() override;
  void Update() override;

 private:
  std::vector<Particle> _particles;
  bool _playing = false;
  bool _emitting = false;
  bool _stoppedByCall = false;
  float _cycleTime = 0;
  float _emitDebt = 0;
};

}  // namespace Engine
