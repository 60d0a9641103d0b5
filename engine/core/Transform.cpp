/*
 * Maintains the parent and child links between transforms and converts between local and world
 * space. Only local values are stored; world values are worked out on each call by walking the
 * parent chain, so nothing needs refreshing after a move, but deep hierarchies cost more.
 * Positions go through composed 2D matrices, whereas world angles and scales are simple sums and
 * products along the chain.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/math/Mathf.h"

namespace Engine {

namespace {
// A 2D affine map: [a c tx; b d ty], plus a z offset.
struct Affine {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0, tz = 0;
  Vector3 Apply(const Vector3& p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty, p.z + tz}; }
  // The product applies o first and then this map, so a parent goes on the left.
  Affine operator*(const Affine& o) const {
    return {a * o.a + c * o.b,        b * o.a + d * o.b,        a * o.c + c * o.d, b * o.c + d * o.d,
            a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty, o.tz + tz};
  }
  Affine Inverse() const {
    float det = a * d - b * c;
    // A zero scale on x or y flattens the map and leaves no inverse; undoing just the offset
    // avoids dividing by zero.
    if (std::fabs(det) < 1e-12f) return {1, 0, 0, 1, -tx, -ty, -tz};
    float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty), -tz};
  }
};

Affine LocalMatrix(const Transform& t) {
  float r = t.localEulerAngles.z * Mathf::Deg2Rad;
  float cs = std::cos(r), sn = std::sin(r);
  // Scale comes first, then rotation, then offset: with scale (2, 1) and 90 degrees, the point (1,
  // 0) lands at (0, 2) from localPosition.
  return {cs * t.localScale.x, sn * t.localScale.x, -sn * t.localScale.y, cs * t.localScale.y,
          t.localPosition.x,   t.localPosition.y,   t.localPosition.z};
}

Affine WorldMatrix(const Transform* t) {
  Affine m;
  std::vector<const Transform*> chain;
  for (; t; t = t->parent()) chain.push_back(t);
  // The chain was collected from the leaf up, so it is read backwards to multiply from the root
  // down. A null t leaves the identity.
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) m = m * LocalMatrix(**it);
  return m;
}
}  // namespace

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
  if (newParent == _parent) return;
  // IsChildOf also accepts the transform itself, so self-parenting is refused here too.
  if (newParent && newParent->IsChildOf(this)) return;  // would make a cycle
  // World values depend on the old chain, so they are read before detaching.
  Vector3 worldPos = position();
  Vector3 worldEuler = eulerAngles();
  Vector3 worldScale = lossyScale();
  bool wasActive = gameObject()->activeInHierarchy();
  DetachFromParent();
  _parent = newParent;
  if (_parent) _parent->_children.push_back(this);
  if (worldPositionStays) {
    SetPosition(worldPos);
    SetEulerAngles(worldEuler);
    Vector3 ps = _parent ? _parent->lossyScale() : Vector3::one();
    // Dividing by the parent's scale cancels it: world scale 2 under a parent of 4 gives 0.5. An
    // axis where the parent is 0 takes the world value instead.
    localScale = {ps.x != 0 ? worldScale.x / ps.x : worldScale.x, ps.y != 0 ? worldScale.y / ps.y : worldScale.y,
                  ps.z != 0 ? worldScale.z / ps.z : worldScale.z};
  }
  // Refreshed only when the move changed the effective active state, such as going under an
  // inactive parent.
  if (wasActive != gameObject()->activeInHierarchy()) World::Current().RefreshActive(gameObject());
}

void Transform::DetachFromParent() {
  if (!_parent) return;
  std::erase(_parent->_children, this);
  _parent = nullptr;
}

Transform* Transform::GetChild(int index) const {
  if (index < 0 || index >= childCount()) return nullptr;
  return _children[static_cast<size_t>(index)];
}

int Transform::GetSiblingIndex() const {
  if (!_parent) return 0;
  auto it = std::find(_parent->_children.begin(), _parent->_children.end(), this);
  return static_cast<int>(it - _parent->_children.begin());
}

void Transform::SetSiblingIndex(int index) {
  if (!_parent) return;
  auto& v = _parent->_children;
  // Removed before clamping, so index refers to the final order: moving A to 2 in A, B, C gives B,
  // C, A.
  std::erase(v, this);
  index = std::clamp(index, 0, static_cast<int>(v.size()));
  v.insert(v.begin() + index, this);
}

void Transform::SetAsLastSibling() {
  // childCount still includes this transform; the clamp in SetSiblingIndex brings it down to the
  // last slot.
  if (_parent) SetSiblingIndex(_parent->childCount());
}

Transform* Transform::root() {
  Transform* t = this;
  while (t->_parent) t = t->_parent;
  return t;
}

Transform* Transform::Find(const std::string& path) const {
  const Transform* cur = this;
  size_t start = 0;
  // Each pass resolves one part: "a/b" looks for "a", then restarts at 2 for "b". A missing part
  // makes cur null and ends the search.
  while (cur && start <= path.size()) {
    size_t slash = path.find('/', start);
    std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
    const Transform* next = nullptr;
    for (Transform* c : cur->_children)
      if (!c->gameObject()->IsDestroyed() && c->gameObject()->name == part) {
        // The first live match wins without backtracking, so a later sibling of the same name is
        // not searched.
        next = c;
        break;
      }
    cur = next;
    if (slash == std::string::npos) break;
    start = slash + 1;
  }
  return const_cast<Transform*>(cur);
}

bool Transform::IsChildOf(const Transform* other) const {
  for (const Transform* t = this; t; t = t->_parent)
    if (t == other) return true;
  return false;
}

Vector3 Transform::position() const { return _parent ? WorldMatrix(_parent).Apply(localPosition) : localPosition; }

void Transform::SetPosition(const Vector3& p) { localPosition = _parent ? WorldMatrix(_parent).Inverse().Apply(p) : p; }

Vector3 Transform::eulerAngles() const {
  Vector3 e = localEulerAngles;
  for (const Transform* t = _parent; t; t = t->_parent) e.z += t->localEulerAngles.z;
  // fmod keeps the sign, so -450 becomes -90 here and 270 after the next step.
  e.z = std::fmod(e.z, 360.0f);
  if (e.z < 0) e.z += 360.0f;
  return e;
}

void Transform::SetEulerAngles(const Vector3& e) {
  float parentZ = 0;
  for (const Transform* t = _parent; t; t = t->_parent) parentZ += t->localEulerAngles.z;
  // Only z is made relative to the parents; x and y are stored as given.
  localEulerAngles = {e.x, e.y, e.z - parentZ};
}

Vector3 Transform::lossyScale() const {
  Vector3 s = localScale;
  for (const Transform* t = _parent; t; t = t->_parent) s = Vector3::Scale(s, t->localScale);
  return s;
}

Vector3 Transform::TransformPoint(const Vector3& local) const { return WorldMatrix(this).Apply(local); }

Vector3 Transform::InverseTransformPoint(const Vector3& world) const {
  return WorldMatrix(this).Inverse().Apply(world);
}

}  // namespace Engine
