#pragma once
// Position, rotation and scale of a game object, relative to its parent.
// The engine is 2D: rotation about z is composed through the hierarchy; x and y angles are kept
// as set (a y turn of 180 degrees mirrors a sprite) but do not move children.
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Vector.h"

namespace Engine {

class Transform : public Component {
 public:
  Transform() = default;

  // The parent transform, or nullptr at the root.
  Transform* parent() const { return _parent; }
  // Moves under a new parent; keeps the world position when worldPositionStays.
  void SetParent(Transform* newParent, bool worldPositionStays = true);
  // Children in sibling order.
  const std::vector<Transform*>& children() const { return _children; }
  int childCount() const { return static_cast<int>(_children.size()); }
  // The child at index (in sibling order); nullptr when out of range.
  Transform* GetChild(int index) const;
  // Position among the parent's children.
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();
  // The root of this hierarchy.
  Transform* root();
  // Finds a direct child by name, or a path "a/b/c".
  Transform* Find(const std::string& path) const;
  // True when this is other or one of its descendants.
  bool IsChildOf(const Transform* other) const;

  Vector3 localPosition;
  Vector3 localEulerAngles;
  Vector3 localScale = Vector3::one();

  // World position.
  Vector3 position() const;
  void SetPosition(const Vector3& p);
  // World rotation as Euler angles (z composed through parents).
  Vector3 eulerAngles() const;
  void SetEulerAngles(const Vector3& e);
  // Scale in world space, ignoring rotation.
  Vector3 lossyScale() const;

  // Maps a local point to world space.
  Vector3 TransformPoint(const Vector3& local) const;
  // Maps a world point to local space.
  Vector3 InverseTransformPoint(const Vector3& world) const;
  // Moves by a world-space offset.
  void Translate(const Vector3& delta) { SetPosition(position() + delta); }

 private:
  friend class GameObject;
  friend class World;
  void DetachFromParent();

  Transform* _parent = nullptr;
  std::vector<Transform*> _children;
};

}  // namespace Engine
