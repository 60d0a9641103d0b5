/*
 * Gives bounds-checked access to the line's stored points; a bad index is logged and leaves the
 * list untouched.
 */
#include "engine/render/LineRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/core/StringFormat.h"
#include "engine/log/Debug.h"

namespace Engine {

// Negative counts are caught before the cast, since size_t would turn them into huge sizes.
void LineRenderer::SetPositionCount(int count) { _positions.resize(count > 0 ? static_cast<size_t>(count) : 0); }

void LineRenderer::SetPosition(int index, const Vector3& position) {
  if (index < 0 || index >= positionCount()) {
    Debug::LogError(Format("LineRenderer on {0}: SetPosition index {1} is out of bounds (count {2})",
                           gameObject()->name, index, positionCount()));
    return;
  }
  _positions[static_cast<size_t>(index)] = position;
}

// The returned point is a copy, so changing it has no effect until it goes through SetPosition.
Vector3 LineRenderer::GetPosition(int index) const {
  if (index < 0 || index >= positionCount()) {
    Debug::LogError(Format("LineRenderer on {0}: GetPosition index {1} is out of bounds (count {2})",
                           gameObject()->name, index, positionCount()));
    return {};
  }
  return _positions[static_cast<size_t>(index)];
}

}  // namespace Engine
