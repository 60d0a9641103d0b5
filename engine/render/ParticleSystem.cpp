/*
 * Moves and ages particles, drops expired ones and then emits new ones, so a new particle first
 * moves on the following update. Stop ends emission only; particles already out live on.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/time/Time.h"

namespace Engine {

// A Stop made before Start wins over playOnAwake.
void ParticleSystem::Start() {
  if (playOnAwake && !_stoppedByCall) Play();
}

void ParticleSystem::Play() {
  if (_playing) return;
  _playing = true;
  _emitting = true;
  _cycleTime = 0;
  _emitDebt = 0;
}

void ParticleSystem::Stop() {
  _stoppedByCall = true;
  _playing = false;
  _emitting = false;
}

void ParticleSystem::Emit(int count) {
  Vector3 origin = transform()->position();
  // Particles beyond maxParticles are dropped, not postponed.
  for (int i = 0; i < count && particleCount() < maxParticles; ++i) {
    Vector2 dir = Random::insideUnitCircle().normalized();
    if (dir == Vector2::zero()) dir = Vector2::up();
    Particle p;
    p.position = origin;
    p.velocity = Vector3(dir) * startSpeed;
    p.lifetime = std::max(0.0f, startLifetime);
    p.size = startSize;
    p.color = startColor;
    _particles.push_back(p);
  }
}

void ParticleSystem::Update() {
  float dt = Time::deltaTime();
  for (auto& p : _particles) {
    p.age += dt;
    p.position += p.velocity * dt;
  }
  std::erase_if(_particles, [](const Particle& p) { return p.age >= p.lifetime; });

  if (_emitting) {
    float step = dt;
    // Emits only for the part of the frame inside the duration: at 0.95 of 1 with dt 0.1, step is
    // 0.05.
    if (!loop) step = std::max(0.0f, std::min(dt, duration - _cycleTime));
    _cycleTime += dt;
    if (loop && duration > 0)
      while (_cycleTime >= duration) _cycleTime -= duration;
    _emitDebt += step * std::max(0.0f, emissionRate);
    // Fractions carry over: 10 per second at dt 0.016 adds 0.16 a frame, so the seventh frame
    // emits one and keeps 0.12.
    int n = static_cast<int>(_emitDebt);
    _emitDebt -= static_cast<float>(n);
    Emit(n);
    if (!loop && _cycleTime >= duration) _emitting = false;
  }
  if (_playing && !_emitting && _particles.empty()) _playing = false;
}

}  // namespace Engine
