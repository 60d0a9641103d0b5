#pragma once
// A lightning bolt drawn by the LineRenderer on the same object. Each trigger builds a new jagged
// path from the start to the end point by repeated midpoint displacement: every generation splits
// each segment in two and pushes the new midpoint sideways by a random amount of up to
// ChaosFactor times the bolt's length, halved at each generation. Generations g gives 2^g + 1
// points. In automatic mode the bolt re-triggers itself every Duration seconds; in manual mode
// only Trigger() redraws it. Random offsets come from Engine::Random, so a seeded run repeats.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"

namespace Engine {

class LineRenderer;

class LightningBoltScript : public Component {
 public:
  // Object the bolt starts at; StartPosition is then an offset from it.
  Ref<GameObject> StartObject;
  // Start point in world space (or offset from StartObject).
  Vector3 StartPosition;
  // Object the bolt ends at; EndPosition is then an offset from it.
  Ref<GameObject> EndObject;
  // End point in world space (or offset from EndObject).
  Vector3 EndPosition;
  // Number of subdivisions, 1 to 8.
  int Generations = 6;
  // Seconds between redraws in automatic mode.
  float Duration = 0.05f;
  // How far the path may stray, as a fraction of the bolt's length.
  float ChaosFactor = 0.15f;
  // True: only Trigger() redraws; false: the bolt redraws itself every Duration seconds.
  bool ManualMode = false;

  // Builds a new path now and writes it into the line renderer.
  void Trigger();
  // The start and end points in world space as they are now.
  Vector3 StartPoint() const;
  Vector3 EndPoint() const;

  void Update() override;

 private:
  float _timer = 0;
};

}  // namespace Engine
