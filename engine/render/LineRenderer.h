#pragma once
// A polyline drawn through world-space points, its colour and width running from start to end.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Vector.h"

namespace Engine {

class LineRenderer : public Component {
 public:
  // Colour at the first and at the last point (blended along the line's length).
  Color startColor = Color::white();
  Color endColor = Color::white();
  // Width at the first and at the last point, in world units.
  float startWidth = 1.0f;
  float endWidth = 1.0f;
  // Sorting layer and order.
  std::string sortingLayerName = "Default";
  int sortingOrder = 0;

  // Number of points.
  int positionCount() const { return static_cast<int>(_positions.size()); }
  // Grows (new points at the origin) or shrinks the list of points; negative counts as 0.
  void SetPositionCount(int count);
  // Sets one point; an index out of range logs an error and changes nothing.
  void SetPosition(int index, const Vector3& position);
  // The point at index; the origin (and an error log) when out of range.
  Vector3 GetPosition(int index) const;
  // Replaces every point.
  void SetPositions(std::vector<Vector3> positions) { _positions = std::move(positions); }
  // The points.
  const std::vector<Vector3>& positions() const { return _positions; }
  // Sets both widths.
  void SetWidth(float width) { startWidth = endWidth = width; }
  // Sets both colours.
  void SetColor(Color c) { startColor = endColor = c; }

 private:
  std::vector<Vector3> _positions;
};

}  // namespace Engine
