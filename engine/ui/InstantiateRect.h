#pragma once
// Builds a template on a rect root: UI items that layouts and carousels place by their rects
// need a RectTransform at the top, which Object::Instantiate does not give.
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"

namespace Engine {

class Transform;

GameObject* InstantiateRect(const Template& tpl, Transform* parent);

}  // namespace Engine
