/*
 * Converts the local offset to a world position through the object's transform.
 */
#include "engine/physics/Collider2D.h"

#include "engine/core/Transform.h"

namespace Engine {

Vector2 Collider2D::worldCenter() const { return Vector2(transform()->TransformPoint(Vector3(offset))); }

}  // namespace Engine
