#pragma once
// A fading line behind a moving object: while emitting, it records its transform's world position
// (after every LateUpdate, once the object has moved for the frame) and drops points older than
// `time` seconds of game time. The newest point is the head, drawn with startColor/startWidth.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Vector.h"

namespace Engine {

class TrailRenderer : public Component {
 public:
  // How long a point stays, in game seconds (0 keeps only the head).
  float time = 5.0f;
  // Whether new points are recorded.
  bool emitting = true;
  // A new point is recorded only this far from the previous one.
  float minVertexDistance = 0.1f;
  // Colour and width at the head (newest point) and at the tail (oldest).
  Color startColor = Color::white();
  Color endColor = Color::white();
  float startWidth = 1.0f;
  float endWidth = 1.0f;
  // Sorting layer and order.
  std::string sortingLayerName = "Default";
  int sortingOrder = 0;

  // Forgets every recorded point.
  void Clear() { _points.clear(); }
  // Number of recorded points.
  int positionCount() const { return static_cast<int>(_points.size()); }
  // The recorded points, oldest first.
  std::vector<Vector3> Positions() const;

  void LateUpdate() override;

 private:
  struct Point {
    Vector3 position;
    double born;
  };
  void DropOld(double now);
  std::vector<Point> _points;
};

}  // namespace Engine
